// One factor appended to a transformation being built: m becomes m·F, so F
// acts after everything m already holds (row vectors). Shared by the
// composeTransform overloads of both matrix classes.
#ifndef GEOMETRY_DETAIL_TRANSFORMFACTORS_H
#define GEOMETRY_DETAIL_TRANSFORMFACTORS_H

namespace geometry {
namespace detail {

template <class Mat, class Rot>
void rotateAfter(Mat& m, const Rot& r) noexcept
{
    Mat factor;
    factor.setRotate(r);
    m.multiplyRight(factor);
}

template <class Mat, class Vec3>
void scaleAfter(Mat& m, const Vec3& s) noexcept
{
    Mat factor;
    factor.setScale(s);
    m.multiplyRight(factor);
}

template <class Mat, class Vec3>
void translateAfter(Mat& m, const Vec3& t) noexcept
{
    Mat factor;
    factor.setTranslate(t);
    m.multiplyRight(factor);
}

} // namespace detail
} // namespace geometry

#endif
