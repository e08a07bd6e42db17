"""The array forms of the vector transforms: the same bits as the
single-vector calls of the C++ classes, one call for all rows, and clear
errors instead of any conversion of the input."""
import collections

import numpy as np
import pytest

from values import cls, decode, encode_like

DTYPES = {"f": np.float32, "d": np.float64}
UINTS = {"f": np.uint32, "d": np.uint64}


def bits(array, p):
    return array.view(UINTS[p])


def expected_bits(tokens, p):
    return np.array([int(t, 16) for t in tokens], dtype=UINTS[p])


def assert_same_bits(actual, tokens, p, message):
    """actual (a float array) has the bits of the expected tokens, except
    that a NaN may differ in its sign bit alone (see test_same_bits)."""
    got = bits(np.ascontiguousarray(actual), p).ravel().copy()
    want = expected_bits(tokens, p)
    sign = UINTS[p](1) << UINTS[p](8 * np.dtype(DTYPES[p]).itemsize - 1)
    both_nan = np.isnan(actual.ravel()) & np.isnan(want.view(DTYPES[p]))
    got[both_nan] |= sign
    want[both_nan] |= sign
    np.testing.assert_array_equal(got, want, err_msg=message)


@pytest.fixture(scope="module")
def transform_table(expected_records):
    """For each precision and matrix: the points, and what each of the three
    single-vector transforms gave for them in C++."""
    table = collections.defaultdict(lambda: {"points": [], "point": [], "column": [], "direction": []})
    vec4 = collections.defaultdict(lambda: {"points": [], "out": []})
    for r in expected_records:
        key = (r["p"], tuple(r["in"][0]))
        if r["op"] == "mat.transform3":
            entry = table[key]
            entry["points"].append(r["in"][1])
            entry["point"].extend(r["out"][0:3])
            entry["column"].extend(r["out"][3:6])
            entry["direction"].extend(r["out"][6:9])
        elif r["op"] == "mat.transformVec4":
            vec4[key]["points"].append(r["in"][1])
            vec4[key]["out"].extend(r["out"])
    return table, vec4


def matrix_of(p, tokens):
    v = [decode(t) for t in tokens]
    return cls("SbMat44", p)([v[0:4], v[4:8], v[8:12], v[12:16]])


def points_of(p, rows):
    return np.array([[decode(t) for t in row] for row in rows], dtype=DTYPES[p])


@pytest.mark.bits
def test_batches_give_the_single_call_bits(transform_table):
    table, vec4 = transform_table
    assert table and vec4
    for (p, m_tokens), entry in table.items():
        m = matrix_of(p, m_tokens)
        points = points_of(p, entry["points"])
        before = points.copy()
        for method, key in (("transformPoint", "point"), ("transformPointColumn", "column"),
                            ("transformDirection", "direction")):
            out = getattr(m, method)(points)
            assert out.dtype == DTYPES[p] and out.shape == points.shape
            assert_same_bits(out, entry[key], p, "%s%s of %s" % (method, p, m_tokens))
        np.testing.assert_array_equal(bits(points, p), bits(before, p))
    for (p, m_tokens), entry in vec4.items():
        out = matrix_of(p, m_tokens).transformVec4(points_of(p, entry["points"]))
        assert_same_bits(out, entry["out"], p, "transformVec4%s of %s" % (p, m_tokens))


@pytest.mark.parametrize("p", ["f", "d"])
def test_out_in_place_and_empty(p):
    m = cls("SbMat44", p)()
    m.setTranslate(cls("SbVec3", p)(1, 2, 3))
    points = np.arange(12, dtype=DTYPES[p]).reshape(4, 3)
    expected = m.transformPoint(points)
    out = np.empty_like(points)
    assert m.transformPoint(points, out=out) is out
    np.testing.assert_array_equal(out, expected)
    same = points.copy()
    assert m.transformPoint(same, out=same) is same
    np.testing.assert_array_equal(same, expected)
    empty = m.transformPoint(np.empty((0, 3), dtype=DTYPES[p]))
    assert empty.shape == (0, 3)
    # A row of a larger array is a valid contiguous (N, 3) array too.
    big = np.arange(30, dtype=DTYPES[p]).reshape(10, 3)
    np.testing.assert_array_equal(m.transformPoint(big[2:6]), m.transformPoint(big[2:6].copy()))


@pytest.mark.parametrize("p", ["f", "d"])
def test_rejected_arrays(p):
    m = cls("SbMat44", p)()
    dtype = DTYPES[p]
    wrong_dtype = np.float64 if p == "f" else np.float32
    points = np.zeros((5, 3), dtype=dtype)
    cases = [
        (TypeError, lambda: m.transformPoint(points.astype(wrong_dtype))),
        (TypeError, lambda: m.transformPoint(points.astype(np.int32))),
        (TypeError, lambda: m.transformPoint(points.astype(points.dtype.newbyteorder()))),
        (TypeError, lambda: m.transformPoint(points.tolist())),
        (ValueError, lambda: m.transformPoint(np.zeros((5, 4), dtype=dtype))),
        (ValueError, lambda: m.transformVec4(points)),
        (ValueError, lambda: m.transformPoint(np.zeros(3, dtype=dtype))),
        (ValueError, lambda: m.transformPoint(np.zeros((2, 5, 3), dtype=dtype))),
        (ValueError, lambda: m.transformPoint(np.asfortranarray(np.zeros((5, 3), dtype=dtype)))),
        (ValueError, lambda: m.transformPoint(np.zeros((10, 3), dtype=dtype)[::2])),
        (ValueError, lambda: m.transformDirection(points, out=np.zeros((4, 3), dtype=dtype))),
        (TypeError, lambda: m.transformDirection(points, out=np.zeros((5, 3), dtype=wrong_dtype))),
    ]
    readonly = np.zeros((5, 3), dtype=dtype)
    readonly.flags.writeable = False
    cases.append((ValueError, lambda: m.transformPoint(points, out=readonly)))
    # Overlapping but not the same rows: the batch cannot run in place there.
    backing = np.zeros((6, 3), dtype=dtype)
    cases.append((ValueError, lambda: m.transformPoint(backing[0:5], out=backing[1:6])))
    # Misaligned rows: the elements do not sit on their type's alignment.
    raw = np.zeros(5 * 3 * points.itemsize + 1, dtype=np.uint8)
    cases.append((ValueError, lambda: m.transformPoint(raw[1:].view(dtype).reshape(5, 3))))
    for error, call in cases:
        with pytest.raises(error):
            call()
    # A read-only input is fine: it is only read.
    readonly_points = points.copy()
    readonly_points.flags.writeable = False
    m.transformPoint(readonly_points)
