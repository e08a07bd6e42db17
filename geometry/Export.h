// Symbol visibility. The library is compiled with hidden visibility, so that
// a shared build exports only what carries GEOMETRY_EXPORT: the public
// classes and the few out-of-line templates their inline code calls. Static
// builds and programs that include the headers are unaffected.
#ifndef GEOMETRY_EXPORT_H
#define GEOMETRY_EXPORT_H

#if defined(__GNUC__) || defined(__clang__)
#define GEOMETRY_EXPORT __attribute__((visibility("default")))
#else
#define GEOMETRY_EXPORT
#endif

#endif
