"""The Python side of the API: every C++ operation reachable, results
returned where C++ writes output parameters, None where C++ reports
failure, the sequence and numpy protocols, and checked indices where C++
does not check."""
import copy
import math

import numpy as np
import pytest

import geometry
from cpp_api import FLOAT_FAMILIES, FUNCTIONS, INTEGER_CLASSES, INTEGER_OPERATIONS

PRECISIONS = ["f", "d"]
DTYPES = {"f": np.float32, "d": np.float64}


def test_every_cpp_operation_is_reachable():
    missing = []
    for family, operations in FLOAT_FAMILIES.items():
        for p in PRECISIONS:
            c = getattr(geometry, family + p, None)
            missing += [family + p] if c is None else [family + p + "." + op for op in operations
                                                        if not hasattr(c, op)]
    for name in INTEGER_CLASSES:
        c = getattr(geometry, name, None)
        missing += [name] if c is None else [name + "." + op for op in INTEGER_OPERATIONS if not hasattr(c, op)]
    missing += [f for f in FUNCTIONS if not hasattr(geometry, f)]
    assert not missing


def test_readme_example():
    assert geometry.SbVec3f(1, 2, 3).length() == np.float32(math.sqrt(14))


@pytest.mark.parametrize("p", PRECISIONS)
def test_vector_protocols(p):
    V3 = getattr(geometry, "SbVec3" + p)
    V4 = getattr(geometry, "SbVec4" + p)
    v = V3(1, -2, 3)
    assert (len(v), list(v), v[0], v[-1]) == (3, [1, -2, 3], 1, 3)
    with pytest.raises(IndexError):
        v[3]
    with pytest.raises(IndexError):
        v[-4] = 0
    v[2] = 5
    assert v == V3(1, -2, 5) and v != V3(1, -2, 3)
    # Construction from sequences and numpy arrays of the class's dtype.
    assert V3([1, -2, 5]) == v == V3(np.array([1, -2, 5], dtype=DTYPES[p])) == V3((1.0, -2.0, 5.0))
    assert V4(np.array([1, 2, 3, 4], dtype=DTYPES[p])) == V4(1, 2, 3, 4)
    for bad, error in ((np.array([1, 2, 3]), TypeError), ([1, 2], ValueError), ("abc", TypeError),
                       ([1, "x", 3], TypeError), (np.zeros((1, 3), dtype=DTYPES[p]), ValueError)):
        with pytest.raises(error):
            V3(bad)
    # numpy.asarray gives a copy: changing it leaves the vector alone.
    a = np.asarray(v)
    assert a.dtype == DTYPES[p] and a.shape == (3,)
    a[0] = 99
    assert v[0] == 1
    # The compound operators change the object itself.
    alias = v
    v += V3(1, 1, 1)
    v *= 2
    assert alias is v and v == V3(4, -2, 12)
    w = copy.copy(v)
    w -= v
    assert w == V3(0, 0, 0) and v == V3(4, -2, 12)
    assert repr(V3(0.5, -0.0, 1e30)) == ("0.5 -0 1.00000002e+30" if p == "f" else "0.5 -0 1e+30")


@pytest.mark.parametrize("p", PRECISIONS)
def test_matrix_protocols(p):
    M = getattr(geometry, "SbMat44" + p)
    rows = [[1, 2, 3, 4], [5, 6, 7, 8], [9, 10, 11, 12], [13, 14, 15, 16]]
    m = M(rows)
    assert m == M(*sum(rows, [])) == M(np.array(rows, dtype=DTYPES[p]))
    assert (len(m), m[1], m[1, 2], m[-1, -1]) == (4, (5, 6, 7, 8), 7, 16)
    assert [list(r) for r in m] == rows
    m[0, 0] = -1
    m[3] = [0, 0, 0, 1]
    assert m.get()[0, 0] == -1 and list(m[3]) == [0, 0, 0, 1]
    for index in ((4, 0), (0, -5), (0,)):
        with pytest.raises(IndexError):
            m[index]
    with pytest.raises(TypeError):
        M(np.array(rows))  # int64: not converted behind the caller's back
    with pytest.raises(ValueError):
        M(rows[:3])
    a = np.asarray(m)
    assert a.shape == (4, 4) and a.dtype == DTYPES[p]
    a[0, 0] = 42
    assert m[0, 0] == -1
    assert M() == M.identity()
    assert str(M()).splitlines()[0] == "         1\t         0\t         0\t         0"


@pytest.mark.parametrize("p", PRECISIONS)
def test_results_returned_and_failures_as_none(p):
    V3 = getattr(geometry, "SbVec3" + p)
    M = getattr(geometry, "SbMat44" + p)
    R = getattr(geometry, "SbRot" + p)
    L = getattr(geometry, "SbLine3" + p)
    P = getattr(geometry, "SbPlane3" + p)

    half_turn = M(-1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1)
    singular = M(1, 2, 3, 0, 1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 1)
    # Its own inverse, so only the checked form tells it from a singular one.
    assert half_turn.inverse(checked=True) == half_turn == half_turn.inverse()
    assert singular.inverse(checked=True) is None and singular.inverse() == singular

    m = M()
    m.composeTransform(V3(1, 2, 3), R(V3(0, 0, 1), 0.5), V3(2, 2, 2))
    t, r, s, so = m.decomposeTransform()
    assert t.equals(V3(1, 2, 3), 1e-10) and r.equals(R(V3(0, 0, 1), 0.5), 1e-6) and s.equals(V3(2, 2, 2), 1e-6)
    assert isinstance(so, R)
    axis, angle = R(V3(0, 0, 1), 0.5).getAxisAngle()
    assert axis.equals(V3(0, 0, 1), 1e-6) and abs(angle - 0.5) < 1e-6

    x_axis = L(V3(0, 0, 0), V3(1, 0, 0))
    assert x_axis.closestPoints(L(V3(0, 1, 0), V3(1, 1, 0))) is None
    on_x, on_other = x_axis.closestPoints(L(V3(2, 1, 5), V3(2, 2, 5)))
    assert (on_x, on_other) == (V3(2, 0, 0), V3(2, 0, 5))
    floor = P(V3(0, 0, 1), 0.0)
    assert floor.intersect(x_axis) is None
    assert floor.intersect(P(V3(0, 0, 1), 1.0)) is None
    assert floor.intersect(L(V3(1, 1, 1), V3(1, 1, 2))) == V3(1, 1, 0)
    assert floor.intersect(P(V3(1, 0, 0), 2.0)).position()[0] == 2

    # The quaternion attribute is the rotation's own: writing it changes it.
    q = R()
    q.quaternion[3] = -1
    assert q.get() == (0, 0, 0, -1)


@pytest.mark.parametrize("p", PRECISIONS)
def test_lu_and_det3_indices_are_checked(p):
    M = getattr(geometry, "SbMat44" + p)
    m = M(2, 0, 0, 0, 0, 4, 0, 0, 0, 0, 8, 0, 0, 0, 0, 1)
    index, parity = m.luDecompose()
    assert m.luBackSubstitute(index, [2, 4, 8, 1]) == (1, 1, 1, 1)
    for bad in ([0, 1, 2, 4], [0, 1, -1, 3]):
        with pytest.raises(ValueError):
            m.luBackSubstitute(bad, [1, 1, 1, 1])
    with pytest.raises(IndexError):
        m.det3(0, 1, 4, 0, 1, 2)


def test_precisions_convert_as_in_cpp():
    # Widening is implicit, as in C++; narrowing must be asked for.
    assert geometry.SbVec3d(geometry.SbVec3f(0.1, 0, 0))[0] == float(np.float32(0.1))
    assert geometry.SbMat44d().transformPoint(geometry.SbVec3f(1, 2, 3)) == geometry.SbVec3d(1, 2, 3)
    assert geometry.SbMat44f(geometry.SbMat44d()) == geometry.SbMat44f()
    assert geometry.SbVec3f().set(geometry.SbVec3d(0.1, 0, 0))[0] == np.float32(0.1)
    with pytest.raises(TypeError):
        geometry.SbVec3int8(1, 2, 300)


def test_print_writes_to_a_python_file(capsys):
    geometry.SbLine3d(geometry.SbVec3d(0, 0, 0), geometry.SbVec3d(0, 0, 2)).print()
    geometry.SbPlane3f(geometry.SbVec3f(0, 0, 1), 3).print()
    assert capsys.readouterr().out == "position: 0 0 0 direction: 0 0 1\nnormal: 0 0 1 distance: 3\n"
