// The AVX-512 kernel of the affine inverse. This file is compiled with
// -mavx512f -mavx512dq -mavx512vl and runs only where the CPU reports them.
//
// The operations and their rounding are those of the scalar kernel
// (Mat44Inverse.cpp), and the operands stand in the same order, so that
// where two of them are NaN the same one comes through. What the wider
// registers change is how few instructions the work takes:
// - the matrix is two registers of doubles (rows 0 and 1, rows 2 and 3),
//   and any element of either is one two-register permute away;
// - the six terms of the determinant are one register, and each step of the
//   sums by sign adds the next positive and negative term at once;
// - the adjugate is two registers, rows 0 and 1 in one and row 2 beside the
//   translation in the other, laid out as the result is stored, with the
//   zeros of column 3 left by masked multiplies.
#include "geometry/detail/Mat44InverseKernels.h"

#if defined(__AVX512F__) && defined(__AVX512DQ__) && defined(__AVX512VL__)

// GCC 12's conversion and permute intrinsics start from a deliberately
// undefined register, which its own uninitialised-use warnings then report.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <immintrin.h>

#include "geometry/detail/Precision.h"

namespace geometry {
namespace detail {
namespace {

// Element (r, c) of the matrix is index 4r + c of the pair (rows 0 and 1,
// rows 2 and 3) that _mm512_permutex2var_pd picks from.
constexpr int at(int r, int c) { return 4 * r + c; }

inline __m512i pick(int l0, int l1, int l2, int l3, int l4, int l5, int l6, int l7) noexcept
{
    return _mm512_setr_epi64(l0, l1, l2, l3, l4, l5, l6, l7);
}

inline __m512d from(__m512d low, __m512i index, __m512d high) noexcept
{
    return _mm512_permutex2var_pd(low, index, high);
}

// What differs between the element types: how the rows are loaded, how a
// double is rounded to T, and how the sums of the determinant's terms and
// the product differences are taken.
template <class T>
struct Affine;

template <>
struct Affine<float> {
    // Eight values of T, the six terms of the determinant first.
    using Terms = __m256;
    static void load(const float (&m)[4][4], __m512d& low, __m512d& high) noexcept
    {
        const __m512 all = _mm512_loadu_ps(m[0]);
        low = _mm512_cvtps_pd(_mm512_castps512_ps256(all));
        high = _mm512_cvtps_pd(_mm512_extractf32x8_ps(all, 1));
    }
    static Terms round(__m512d a) noexcept { return _mm512_cvtpd_ps(a); }
    // Rounded to float and back: the value as stored.
    static __m512d asStored(__m512d a) noexcept { return _mm512_cvtps_pd(_mm512_cvtpd_ps(a)); }
    static __mmask8 notBelowZero(Terms t) noexcept { return _mm256_cmp_ps_mask(t, _mm256_setzero_ps(), _CMP_GE_OQ); }
    static Terms keep(__mmask8 k, Terms t) noexcept { return _mm256_maskz_mov_ps(k, t); }
    static Terms negativeZeroWhere(__mmask8 k, Terms t) noexcept
    {
        return _mm256_mask_blend_ps(k, t, _mm256_set1_ps(-0.0F));
    }
    // Lanes 2i of a and 2i + 1 of b, in every pair of lanes.
    template <int I>
    static Terms pairs(Terms a, Terms b) noexcept
    {
        return _mm256_permutex2var_ps(a, _mm256_setr_epi32(I, 8 + I, I, 8 + I, I, 8 + I, I, 8 + I), b);
    }
    static Terms add(Terms a, Terms b) noexcept { return _mm256_add_ps(a, b); }
    static float lane0(Terms a) noexcept { return _mm256_cvtss_f32(a); }
    static float lane1(Terms a) noexcept { return _mm_cvtss_f32(_mm_movehdup_ps(_mm256_castps256_ps128(a))); }
    // The two sums are floats and adding floats in double rounds as float's
    // adder does; the reciprocal likewise, then widened.
    static __m512d reciprocal(Terms det) noexcept { return _mm512_cvtps_pd(_mm256_div_ps(_mm256_set1_ps(1), det)); }
    // a·b is exact in double for floats a and b, so fusing it rounds as the
    // separate operations do.
    static __m512d productDifference(__m512d a, __m512d b, __m512d c, __m512d d) noexcept
    {
        return _mm512_fmsub_pd(a, b, _mm512_mul_pd(c, d));
    }
    static __m512d productPlus(__m512d a, __m512d b, __m512d c) noexcept { return _mm512_fmadd_pd(a, b, c); }
    static void store(float (&result)[4][4], __m512d rows01, __m512d rows23) noexcept
    {
        _mm256_storeu_ps(result[0], _mm512_cvtpd_ps(rows01));
        _mm256_storeu_ps(result[2], _mm512_cvtpd_ps(rows23));
    }
};

template <>
struct Affine<double> {
    using Terms = __m512d;
    static void load(const double (&m)[4][4], __m512d& low, __m512d& high) noexcept
    {
        low = _mm512_loadu_pd(m[0]);
        high = _mm512_loadu_pd(m[2]);
    }
    static Terms round(__m512d a) noexcept { return a; }
    static __m512d asStored(__m512d a) noexcept { return a; }
    static __mmask8 notBelowZero(Terms t) noexcept { return _mm512_cmp_pd_mask(t, _mm512_setzero_pd(), _CMP_GE_OQ); }
    static Terms keep(__mmask8 k, Terms t) noexcept { return _mm512_maskz_mov_pd(k, t); }
    static Terms negativeZeroWhere(__mmask8 k, Terms t) noexcept
    {
        return _mm512_mask_blend_pd(k, t, _mm512_set1_pd(-0.0));
    }
    template <int I>
    static Terms pairs(Terms a, Terms b) noexcept
    {
        return _mm512_permutex2var_pd(a, pick(I, 8 + I, I, 8 + I, I, 8 + I, I, 8 + I), b);
    }
    static Terms add(Terms a, Terms b) noexcept { return _mm512_add_pd(a, b); }
    static double lane0(Terms a) noexcept { return _mm512_cvtsd_f64(a); }
    static double lane1(Terms a) noexcept
    {
        const __m128d low = _mm512_castpd512_pd128(a);
        return _mm_cvtsd_f64(_mm_unpackhi_pd(low, low));
    }
    static __m512d reciprocal(Terms det) noexcept { return _mm512_div_pd(_mm512_set1_pd(1), det); }
    // Two roundings each, never fused.
    static __m512d productDifference(__m512d a, __m512d b, __m512d c, __m512d d) noexcept
    {
        return _mm512_sub_pd(_mm512_mul_pd(a, b), _mm512_mul_pd(c, d));
    }
    static __m512d productPlus(__m512d a, __m512d b, __m512d c) noexcept
    {
        return _mm512_add_pd(_mm512_mul_pd(a, b), c);
    }
    static void store(double (&result)[4][4], __m512d rows01, __m512d rows23) noexcept
    {
        _mm512_storeu_pd(result[0], rows01);
        _mm512_storeu_pd(result[2], rows23);
    }
};

template <class T>
bool invertAffine(const T (&m)[4][4], T (&result)[4][4]) noexcept
{
    using A = Affine<T>;
    using Terms = typename A::Terms;
    __m512d low;
    __m512d high;
    A::load(m, low, high);
    const __m512d negative = _mm512_set1_pd(-0.0);

    // The six terms a00·a11·a22, a01·a12·a20, a02·a10·a21, −a02·a11·a20,
    // −a01·a10·a22, −a00·a12·a21, each rounded to T, in lanes 0 to 5; lanes
    // 6 and 7 multiply the zeros of column 3.
    const __m512d firstUnsigned =
        from(low, pick(at(0, 0), at(0, 1), at(0, 2), at(0, 2), at(0, 1), at(0, 0), at(0, 3), at(0, 3)), high);
    const __m512d first = _mm512_mask_xor_pd(firstUnsigned, 0x38, firstUnsigned, negative);
    const __m512d second =
        from(low, pick(at(1, 1), at(1, 2), at(1, 0), at(1, 1), at(1, 0), at(1, 2), at(1, 3), at(1, 3)), high);
    const __m512d third =
        from(low, pick(at(2, 2), at(2, 0), at(2, 1), at(2, 0), at(2, 2), at(2, 1), at(2, 3), at(2, 3)), high);
    const Terms terms = A::round(_mm512_mul_pd(_mm512_mul_pd(first, second), third));

    // Each term goes to pos when it is not below 0 and to neg otherwise (NaN
    // included). Adding +0 leaves pos as it is (pos is never -0) and adding
    // -0 leaves neg as it is, so every term is added to both, masked. Both
    // sums start from the first term rather than from 0 plus it: that can
    // only turn a zero sum's +0 into -0, which neither det = pos + neg nor
    // the test below can tell apart (a zero pos or neg is added to or
    // subtracted from the other, and both zero means det = 0 either way).
    const __mmask8 positive = A::notBelowZero(terms);
    const Terms toPos = A::keep(positive, terms);
    const Terms toNeg = A::negativeZeroWhere(positive, terms);
    // posNeg holds (pos, neg) in every pair of lanes and negPos (neg, pos),
    // the same additions on the same values: pos + neg, the determinant, is
    // then in every lane (as neg + pos in the odd ones, the same value: pos
    // is never NaN) with no shuffle after the last addition.
    Terms posNeg = A::add(A::template pairs<0>(toPos, toNeg), A::template pairs<1>(toPos, toNeg));
    Terms negPos = A::add(A::template pairs<0>(toNeg, toPos), A::template pairs<1>(toNeg, toPos));
    posNeg = A::add(posNeg, A::template pairs<2>(toPos, toNeg));
    negPos = A::add(negPos, A::template pairs<2>(toNeg, toPos));
    posNeg = A::add(posNeg, A::template pairs<3>(toPos, toNeg));
    negPos = A::add(negPos, A::template pairs<3>(toNeg, toPos));
    posNeg = A::add(posNeg, A::template pairs<4>(toPos, toNeg));
    negPos = A::add(negPos, A::template pairs<4>(toNeg, toPos));
    posNeg = A::add(posNeg, A::template pairs<5>(toPos, toNeg));
    negPos = A::add(negPos, A::template pairs<5>(toNeg, toPos));
    const Terms detInEveryLane = A::add(posNeg, negPos);
    const T det = A::lane0(detInEveryLane);
    if (det == 0) return false;
    // A NaN determinant passes both tests: NaN input gives NaN output.
    const T pos = A::lane0(posNeg);
    const T neg = A::lane1(posNeg);
    const T q = narrow<T>(Wide(det) / (Wide(pos) - neg));
    if (absOf(q) < Epsilon<T>::value) return false;
    const __m512d d = A::reciprocal(detInEveryLane);

    // The adjugate as a·b − c·d per entry, rows 0 and 1 in one register and
    // row 2 in the other, with the signs of the cofactors flipped where the
    // adjugate has them. Column 3 is left at 0 by the masks; lane 7 of the
    // second register is the 1 at the corner.
    const __m512d rows01 = A::asStored(_mm512_maskz_mul_pd(
        0x77,
        _mm512_xor_pd(
            A::productDifference(
                from(low, pick(at(1, 1), at(0, 1), at(0, 1), 0, at(1, 0), at(0, 0), at(0, 0), 0), high),
                from(low, pick(at(2, 2), at(2, 2), at(1, 2), 0, at(2, 2), at(2, 2), at(1, 2), 0), high),
                from(low, pick(at(1, 2), at(0, 2), at(0, 2), 0, at(1, 2), at(0, 2), at(0, 2), 0), high),
                from(low, pick(at(2, 1), at(2, 1), at(1, 1), 0, at(2, 0), at(2, 0), at(1, 0), 0), high)),
            _mm512_setr_pd(0.0, -0.0, 0.0, 0.0, -0.0, 0.0, -0.0, 0.0)),
        d));
    const __m512d row2 = A::asStored(_mm512_mask_mul_pd(
        _mm512_setr_pd(0, 0, 0, 0, 0, 0, 0, 1), 0x07,
        _mm512_xor_pd(A::productDifference(from(low, pick(at(1, 0), at(0, 0), at(0, 0), 0, 0, 0, 0, 0), high),
                                           from(low, pick(at(2, 1), at(2, 1), at(1, 1), 0, 0, 0, 0, 0), high),
                                           from(low, pick(at(1, 1), at(0, 1), at(0, 1), 0, 0, 0, 0, 0), high),
                                           from(low, pick(at(2, 0), at(2, 0), at(1, 0), 0, 0, 0, 0, 0), high)),
                      _mm512_setr_pd(0.0, -0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0)),
        d));

    // The translation goes through the block as already rounded, in lanes 4
    // to 6, where row 1 already is.
    const __m512d row0 = _mm512_shuffle_f64x2(rows01, rows01, 0x44);
    const __m512d row2High = _mm512_shuffle_f64x2(row2, row2, 0x44);
    __m512d t = _mm512_mul_pd(from(low, _mm512_set1_epi64(at(3, 0)), high), row0);
    t = A::productPlus(from(low, _mm512_set1_epi64(at(3, 1)), high), rows01, t);
    t = A::productPlus(from(low, _mm512_set1_epi64(at(3, 2)), high), row2High, t);
    A::store(result, rows01, _mm512_mask_xor_pd(row2, 0x70, t, negative));
    return true;
}

} // namespace

bool invertAffineAvx512(const float (&m)[4][4], float (&result)[4][4]) noexcept { return invertAffine(m, result); }

bool invertAffineAvx512(const double (&m)[4][4], double (&result)[4][4]) noexcept { return invertAffine(m, result); }

} // namespace detail
} // namespace geometry

#endif
