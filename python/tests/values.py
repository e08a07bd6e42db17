"""Reading the hex tokens the C++ writer produces, and writing Python
results in the same form, so that both sides compare as bit patterns."""
import struct

import geometry


def decode(token):
    """A JSON token from the expected-value file as a Python value."""
    if isinstance(token, str) and token.startswith("0x"):
        if len(token) == 10:
            return struct.unpack("<f", struct.pack("<I", int(token, 16)))[0]
        if len(token) == 18:
            return struct.unpack("<d", struct.pack("<Q", int(token, 16)))[0]
    return token


def encode_like(value, expected):
    """value in the form of the expected token: a float as the hex of its
    bits in the width of the expected one, anything else as it is."""
    if isinstance(expected, str) and expected.startswith("0x") and isinstance(value, float):
        if len(expected) == 10:
            return "0x%08x" % struct.unpack("<I", struct.pack("<f", value))[0]
        return "0x%016x" % struct.unpack("<Q", struct.pack("<d", value))[0]
    return value


def cls(kind, precision):
    """geometry.SbVec3f for ("SbVec3", "f")."""
    return getattr(geometry, kind + precision)


def flatten(value):
    """The components of a result in the order the C++ writer lists them."""
    if isinstance(value, (tuple, list)):
        return [x for item in value for x in flatten(item)]
    name = type(value).__name__
    if name.startswith(("SbVec3", "SbVec4")):
        return list(value)
    if name.startswith("SbMat44"):
        return [x for row in value for x in row]
    if name.startswith("SbRot"):
        return list(value.quaternion)
    if name.startswith("SbLine3"):
        return list(value.position()) + list(value.direction())
    if name.startswith("SbPlane3"):
        return list(value.normal()) + [value.originDistance()]
    return [value]
