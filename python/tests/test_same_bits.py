"""Every operation recomputed through the module on the inputs the C++
writer used, compared with the C++ results bit for bit (NaN payloads and
the sign of zero included)."""
import collections
import math

import pytest

import geometry
from values import cls, decode, encode_like, flatten


def vec3(p, v):
    return cls("SbVec3", p)(*v)


def vec4(p, v):
    return cls("SbVec4", p)(*v)


def mat(p, v):
    return cls("SbMat44", p)([v[0:4], v[4:8], v[8:12], v[12:16]])


def rot(p, v):
    # The stored quaternion as it is: the constructors would normalise it.
    r = cls("SbRot", p)()
    r.quaternion = vec4(p, v)
    return r


def line(p, a, b):
    return cls("SbLine3", p)(vec3(p, a), vec3(p, b))


def plane(p, v):
    return cls("SbPlane3", p)(vec3(p, v[:3]), v[3])


def other(p):
    return "d" if p == "f" else "f"


def normalized(p, a):
    v = vec3(p, a) if len(a) == 3 else vec4(p, a)
    length = v.normalize()
    return length, v


def in_place(obj, method, *args):
    getattr(obj, method)(*args)
    return obj


def lu_decompose(p, a):
    m = mat(p, a)
    index, parity = m.luDecompose()
    return list(index), parity, m


def lu_back_substitute(p, a, b):
    m = mat(p, a)
    index, _ = m.luDecompose()
    return m.luBackSubstitute(index, b)


def scaled_matrices(p, a, s):
    times = mat(p, a)
    times *= s
    over = mat(p, a)
    over /= s
    return times, over


def rot_scalar(p, a, s):
    times = rot(p, a)
    times *= s
    scaled = rot(p, a)
    scaled.scaleAngle(s)
    return times, scaled


def mul_left(p, a, b):
    left = mat(p, a)
    left.multiplyLeft(mat(p, b))
    return left


def plane_offset(p, a, s):
    q = plane(p, a)
    q.offset(s)
    return q


def plane_transform(p, a, m):
    q = plane(p, a)
    q.transform(mat(p, m))
    return q


def vec_mul(p, a, s):
    v = vec3(p, a)
    return v * s, s * v


def vec4_mul_div(p, a, s):
    v = vec4(p, a)
    return v * s, v / s


def vec_negate(p, a):
    v = vec4(p, a)
    return in_place(vec4(p, a), "negate"), -v


def rot_invert(p, a):
    return in_place(rot(p, a), "invert"), rot(p, a).inverse()


def set_from(kind, p, source):
    return cls(kind, p)().set(source)


# Each C++ operation of the writer, recomputed from its inputs.
OPERATIONS = {
    "vec3.length": lambda p, a: vec3(p, a).length(),
    "vec3.sqrLength": lambda p, a: vec3(p, a).sqrLength(),
    "vec3.normalize": normalized,
    "vec3.neg": lambda p, a: -vec3(p, a),
    "vec3.closestAxis": lambda p, a: vec3(p, a).closestAxis(),
    "vec3.print": lambda p, a: vec3(p, a),
    "vec3.dot": lambda p, a, b: vec3(p, a).dot(vec3(p, b)),
    "vec3.cross": lambda p, a, b: vec3(p, a).cross(vec3(p, b)),
    "vec3.add": lambda p, a, b: vec3(p, a) + vec3(p, b),
    "vec3.sub": lambda p, a, b: vec3(p, a) - vec3(p, b),
    "vec3.eq": lambda p, a, b: (vec3(p, a) == vec3(p, b), vec3(p, a) != vec3(p, b)),
    "vec3.equals": lambda p, a, b, t: vec3(p, a).equals(vec3(p, b), t[0]),
    "vec3.mul": lambda p, a, s: vec_mul(p, a, s[0]),
    "vec3.div": lambda p, a, s: vec3(p, a) / s[0],
    "vec3.setBarycentric": lambda p, w, a, b, c: cls("SbVec3", p)().setBarycentric(
        vec3(p, w), vec3(p, a), vec3(p, b), vec3(p, c)),
    "vec3.fromPlanes": lambda p, a, b, c: cls("SbVec3", p)().fromPlanes(plane(p, a), plane(p, b), plane(p, c)),
    "vec3.setOther": lambda p, a: set_from("SbVec3", p, vec3(other(p), a)),
    "vec3.setInt32": lambda p, a: set_from("SbVec3", p, geometry.SbVec3int32(*a)),
    "vec4.length": lambda p, a: (vec4(p, a).length(), vec4(p, a).sqrLength()),
    "vec4.normalize": normalized,
    "vec4.negate": vec_negate,
    "vec4.project": lambda p, a: vec4(p, a).project(),
    "vec4.print": lambda p, a: vec4(p, a),
    "vec4.dot": lambda p, a, b: vec4(p, a).dot(vec4(p, b)),
    "vec4.addsub": lambda p, a, b: (vec4(p, a) + vec4(p, b), vec4(p, a) - vec4(p, b)),
    "vec4.equals": lambda p, a, b, t: vec4(p, a).equals(vec4(p, b), t[0]),
    "vec4.muldiv": lambda p, a, s: vec4_mul_div(p, a, s[0]),
    "vec4.setOther": lambda p, a: set_from("SbVec4", p, vec4(other(p), a)),
    "vec4.setInt32": lambda p, a: set_from("SbVec4", p, geometry.SbVec4int32(*a)),
    "mat.transpose": lambda p, a: mat(p, a).transpose(),
    "mat.det": lambda p, a: (mat(p, a).det3(), mat(p, a).det3(1, 2, 3, 0, 2, 3), mat(p, a).det3(3, 0, 1, 2, 1, 0),
                             mat(p, a).det4()),
    "mat.inverse": lambda p, a: mat(p, a).inverse(),
    "mat.inverseChecked": lambda p, a: mat(p, a).inverse(checked=True),
    "mat.luDecompose": lu_decompose,
    "mat.luBackSubstitute": lu_back_substitute,
    "mat.mul": lambda p, a, b: (mat(p, a) * mat(p, b), mul_left(p, a, b), mat(p, a) == mat(p, b),
                                mat(p, a) != mat(p, b)),
    "mat.equals": lambda p, a, b, t: mat(p, a).equals(mat(p, b), t[0]),
    "mat.scalar": lambda p, a, s: scaled_matrices(p, a, s[0]),
    "mat.transform3": lambda p, a, v: (mat(p, a).transformPoint(vec3(p, v)),
                                       mat(p, a).transformPointColumn(vec3(p, v)),
                                       mat(p, a).transformDirection(vec3(p, v))),
    "mat.transformVec4": lambda p, a, v: mat(p, a).transformVec4(vec4(p, v)),
    "mat.transformLine": lambda p, a, b, c: mat(p, a).transformLine(line(p, b, c)),
    "mat.decompose": lambda p, a: mat(p, a).decomposeTransform(),
    "mat.decomposeCenter": lambda p, a, c: mat(p, a).decomposeTransform(vec3(p, c)),
    "mat.print": lambda p, a: mat(p, a),
    "mat.fromOther": lambda p, a: cls("SbMat44", p)(mat(other(p), a)),
    "mat.setRotate": lambda p, r: in_place(cls("SbMat44", p)(), "setRotate", rot(p, r)),
    "mat.setScale": lambda p, s: in_place(cls("SbMat44", p)(), "setScale", s[0]),
    "mat.setScaleTranslate": lambda p, v: (in_place(cls("SbMat44", p)(), "setScale", vec3(p, v)),
                                           in_place(cls("SbMat44", p)(), "setTranslate", vec3(p, v))),
    "mat.compose3": lambda p, t, r, s: in_place(cls("SbMat44", p)(), "composeTransform", vec3(p, t), rot(p, r),
                                                vec3(p, s)),
    "mat.compose4": lambda p, t, r, s, so: in_place(cls("SbMat44", p)(), "composeTransform", vec3(p, t),
                                                    rot(p, r), vec3(p, s), rot(p, so)),
    "mat.compose5": lambda p, t, r, s, so, c: in_place(cls("SbMat44", p)(), "composeTransform", vec3(p, t),
                                                       rot(p, r), vec3(p, s), rot(p, so), vec3(p, c)),
    "rot.set": lambda p, q: cls("SbRot", p)(*q),
    "rot.invert": rot_invert,
    "rot.getAxisAngle": lambda p, a: rot(p, a).getAxisAngle(),
    "rot.getMatrix": lambda p, a: rot(p, a).getMatrix(),
    "rot.print": lambda p, a: rot(p, a),
    "rot.rotateVector": lambda p, a, v: rot(p, a).rotateVector(vec3(p, v)),
    "rot.mul": lambda p, a, b: (rot(p, a) * rot(p, b), rot(p, a) == rot(p, b), rot(p, a) != rot(p, b)),
    "rot.equals": lambda p, a, b, t: rot(p, a).equals(rot(p, b), t[0]),
    "rot.slerp": lambda p, a, b, t: cls("SbRot", p).slerp(rot(p, a), rot(p, b), t[0]),
    "rot.scalar": lambda p, a, s: rot_scalar(p, a, s[0]),
    "rot.setAxisAngle": lambda p, v, s: cls("SbRot", p)().setAxisAngle(vec3(p, v), s[0]),
    "rot.setFromTo": lambda p, a, b: cls("SbRot", p)().setFromTo(vec3(p, a), vec3(p, b)),
    "rot.setMatrix": lambda p, m: cls("SbRot", p)().setMatrix(mat(p, m)),
    "line.setPoints": lambda p, a, b: line(p, a, b),
    "line.closestPoint": lambda p, a, b, q: line(p, a, b).closestPoint(vec3(p, q)),
    "line.closestPoints": lambda p, a, b, c, d: line(p, a, b).closestPoints(line(p, c, d)),
    "line.print": lambda p, a, b: line(p, a, b),
    "plane.fromPoints": lambda p, a, b, c: cls("SbPlane3", p)(vec3(p, a), vec3(p, b), vec3(p, c)),
    "plane.fromNormalDistance": lambda p, n, s: cls("SbPlane3", p)(vec3(p, n), s[0]),
    "plane.fromNormalPoint": lambda p, n, q: cls("SbPlane3", p)(vec3(p, n), vec3(p, q)),
    "plane.print": lambda p, a: plane(p, a),
    "plane.offset": lambda p, a, s: plane_offset(p, a, s[0]),
    "plane.distance": lambda p, a, q: (plane(p, a).distanceTo(vec3(p, q)), plane(p, a).isInHalfSpace(vec3(p, q))),
    "plane.intersectLine": lambda p, a, b, c: plane(p, a).intersect(line(p, b, c)),
    "plane.intersectPlane": lambda p, a, b: plane(p, a).intersect(plane(p, b)),
    "plane.eq": lambda p, a, b: (plane(p, a) == plane(p, b), plane(p, a) != plane(p, b)),
    "plane.transform": lambda p, a, m: plane_transform(p, a, m),
}


@pytest.fixture(scope="module")
def by_operation(expected_records):
    groups = collections.defaultdict(list)
    for record in expected_records:
        groups[record["op"]].append(record)
    return groups


def test_every_written_operation_is_recomputed(by_operation):
    assert set(by_operation) == set(OPERATIONS)
    for op, records in by_operation.items():
        assert {r["p"] for r in records} == {"f", "d"}, op


def mismatch(record):
    """None when the module gives the C++ result for this record, otherwise
    a line saying what differs."""
    p = record["p"]
    inputs = [[decode(t) for t in values] for values in record["in"]]
    result = OPERATIONS[record["op"]](p, *inputs)
    expected = record["out"]
    if op_prints(record["op"]):
        actual = repr(result) + "\n"
        return None if actual == expected[0] else "printed %r, C++ printed %r" % (actual, expected[0])
    if expected is None or result is None:
        return None if expected is result else "got %r, C++ gave %r" % (result, expected)
    actual = flatten(result)
    if len(actual) != len(expected):
        return "got %d values, C++ gave %d" % (len(actual), len(expected))
    encoded = [encode_like(a, e) for a, e in zip(actual, expected)]
    if all(same_bits(a, e) for a, e in zip(encoded, expected)):
        return None
    return "got %s, C++ gave %s" % (encoded, expected)


def same_bits(actual, expected):
    """Equal tokens, where a NaN may differ from the expected one in its sign
    bit only: when both operands of a multiplication or addition are NaN,
    which of them comes out is the compiler's choice of operand order, and
    that can differ between two programs inlining the same code."""
    if actual == expected:
        return True
    if not (isinstance(expected, str) and expected.startswith("0x") and isinstance(actual, str)):
        return False
    sign = 1 << (4 * (len(expected) - 2) - 1)
    a, e = int(actual, 16), int(expected, 16)
    return math.isnan(decode(expected)) and (a | sign) == (e | sign)


def op_prints(op):
    return op.endswith(".print")


@pytest.mark.bits
@pytest.mark.parametrize("op", sorted(OPERATIONS))
def test_same_bits_as_cpp(by_operation, op):
    failures = []
    for record in by_operation[op]:
        problem = mismatch(record)
        if problem:
            failures.append("%s%s %s: %s" % (op, record["p"], record["in"], problem))
    assert not failures, "\n".join(failures[:10]) + "\n(%d of %d differ)" % (len(failures), len(by_operation[op]))
