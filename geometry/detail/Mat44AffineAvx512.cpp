// The AVX-512 float affine inverse. This file is compiled with -mavx512f
// -mavx512dq -mavx512vl and runs only where the CPU reports them.
//
// The operations and their rounding are those of invertAffineOrFail
// (Mat44Inverse.cpp), as in the AVX2 kernel; what changes is how the values
// reach the lanes, and that, as in the AVX2 kernel, the singularity test is
// settled by a ratio that shares the reciprocal's division wherever that
// ratio can vouch for it. Rows 0 and 1, and rows 2 and 3, are widened to one
// register of doubles each, and every operand a product needs is picked
// from those two by one permute across both: no transpose, and no
// conversion of a rearranged copy. Independent inverses overlap only as far
// as the instructions of one, waiting on its chain, leave room for the
// next, so the count of instructions weighs as much as the chain: the kernel
// is as short as the rounding lets it be.
#include "geometry/detail/Mat44InverseKernels.h"

#if defined(__AVX512F__) && defined(__AVX512DQ__) && defined(__AVX512VL__)

#include "geometry/detail/Avx512Intrinsics.h"

#include "geometry/detail/Precision.h"

namespace geometry {
namespace detail {
namespace {

// permutex2var indices into the pair (rows 0 and 1, rows 2 and 3): element
// [r][c] of the matrix is lane 4r + c. Lane 3 of the block's rows is column
// 3, a zero of either sign in an affine matrix, which the unused lanes take
// so that they compute nothing that could trap or slow down.
constexpr long long at(int r, int c) { return 4 * r + c; }
constexpr long long unused = at(0, 3);

// Four of the pair's lanes, in the order index gives them.
__m256d pick(__m512d rows01, __m512d rows23, __m512i index) noexcept
{
    return _mm512_castpd512_pd256(_mm512_permutex2var_pd(rows01, index, rows23));
}

// The operands of the adjugate's rows, lane j for column j: with
// x_c = (a1c, a0c, a0c) and y_c = (a2c, a2c, a1c), row 0 is x1·y2 − x2·y1,
// row 1 is x0·y2 − x2·y0 and row 2 is x0·y1 − x1·y0, each difference in the
// order the scalar statement writes it; the cofactors it negates are
// negated after (negating an operand instead would give +0 where an exact
// cancellation gives the scalar kernel -0).
__m256d adjugateX(__m512d rows01, __m512d rows23, int c) noexcept
{
    return pick(rows01, rows23, _mm512_setr_epi64(at(1, c), at(0, c), at(0, c), unused, 0, 0, 0, 0));
}

__m256d adjugateY(__m512d rows01, __m512d rows23, int c) noexcept
{
    return pick(rows01, rows23, _mm512_setr_epi64(at(2, c), at(2, c), at(1, c), unused, 0, 0, 0, 0));
}

// The six terms of the block's determinant in lanes 0 to 5, in the scalar
// statement's order and with its factors in its order, each product rounded
// to double: a00·a11·a22, a01·a12·a20, a02·a10·a21, −a02·a11·a20,
// −a01·a10·a22, −a00·a12·a21. The first factors come from rows 0 and 1 as
// they are (lanes 0 to 7 of the pair) and negated (lanes 8 to 15).
__m512d determinantTerms(__m512d rows01, __m512d rows23) noexcept
{
    const __m512d first = _mm512_permutex2var_pd(
        rows01,
        _mm512_setr_epi64(at(0, 0), at(0, 1), at(0, 2), 8 + at(0, 2), 8 + at(0, 1), 8 + at(0, 0), unused, unused),
        _mm512_xor_pd(rows01, _mm512_set1_pd(-0.0)));
    const __m512d second = _mm512_permutexvar_pd(
        _mm512_setr_epi64(at(1, 1), at(1, 2), at(1, 0), at(1, 1), at(1, 0), at(1, 2), unused, unused), rows01);
    const __m512d third = _mm512_permutex2var_pd(
        rows01, _mm512_setr_epi64(at(2, 2), at(2, 0), at(2, 1), at(2, 0), at(2, 2), at(2, 1), unused, unused), rows23);
    return _mm512_mul_pd(_mm512_mul_pd(first, second), third);
}

// One row of the block's inverse from its cofactors and 1/det, rounded to
// float, column 3 zero.
__m128 scaledRow(__m256d cofactors, __m256d reciprocal) noexcept
{
    return _mm256_maskz_cvtpd_ps(0x7, _mm256_mul_pd(cofactors, reciprocal));
}

bool invertAffineFloat(const float (&m)[4][4], float (&result)[4][4]) noexcept
{
    const __m512d rows01 = _mm512_cvtps_pd(_mm256_loadu_ps(m[0]));
    const __m512d rows23 = _mm512_cvtps_pd(_mm256_loadu_ps(m[2]));
    const __m512d signBit = _mm512_set1_pd(-0.0);
    const __m256 terms = _mm512_cvtpd_ps(determinantTerms(rows01, rows23));

    // Each term goes to pos when it is not below 0 and to neg otherwise (NaN
    // included), and every term is added to both: max(t, +0) is t or +0 (NaN
    // gives +0, -0 gives +0, which adds to pos as -0 does), min(-0, t) is t
    // or -0 (NaN gives t, a zero gives itself, and either zero leaves a zero
    // neg a zero). neg may so end as -0 where the scalar kernel has +0, which
    // neither det = pos + neg nor the test below can tell apart.
    const __m256 toPos = _mm256_max_ps(terms, _mm256_setzero_ps());
    const __m256 toNeg = _mm256_min_ps(_mm256_set1_ps(-0.0F), terms);
    // Term k as (pos part, pos part, neg part, neg part): one shuffle each,
    // within the 128-bit parts; terms 4 and 5 then cross to the low part
    // while the first four are added.
    const __m256 k04 = _mm256_shuffle_ps(toPos, toNeg, 0x00);
    const __m256 k15 = _mm256_shuffle_ps(toPos, toNeg, 0x55);
    const __m128 k2 = _mm_shuffle_ps(_mm256_castps256_ps128(toPos), _mm256_castps256_ps128(toNeg), 0xAA);
    const __m128 k3 = _mm_shuffle_ps(_mm256_castps256_ps128(toPos), _mm256_castps256_ps128(toNeg), 0xFF);
    // The sums start from the first term rather than from 0 plus it, which
    // changes nothing but the sign of a zero neg (see above).
    __m128 sums = _mm_add_ps(_mm256_castps256_ps128(k04), _mm256_castps256_ps128(k15));
    sums = _mm_add_ps(sums, k2);
    sums = _mm_add_ps(sums, k3);
    sums = _mm_add_ps(sums, _mm256_extractf128_ps(k04, 1));
    sums = _mm_add_ps(sums, _mm256_extractf128_ps(k15, 1));
    // pos + neg in every lane (neg + pos in two of them: only neg can be
    // NaN, and a single NaN comes through either way).
    const __m128 swapped = _mm_permute_ps(sums, 0x4E);
    const __m128 detInEveryLane = _mm_add_ps(sums, swapped);
    // One division gives 1/det in lanes 0 to 2 and, in lane 3, the
    // magnitude sum over the determinant, both rounded to float: neg - pos
    // beside pos + neg, so that the ratio waits no longer than 1/det.
    const __m128 quotients = _mm_div_ps(_mm_mask_sub_ps(_mm_set1_ps(1.0F), 0x8, sums, swapped), detInEveryLane);

    // The adjugate's rows, off the chain: they wait only for the loads.
    __m256d x[3];
    __m256d y[3];
    for (int c = 0; c < 3; ++c) {
        x[c] = adjugateX(rows01, rows23, c);
        y[c] = adjugateY(rows01, rows23, c);
    }
    // The products of floats are exact in double, so fusing the first
    // rounds as the separate operations do.
    const __m256d odd = _mm256_setr_pd(0.0, -0.0, 0.0, 0.0);
    const __m256d even = _mm256_setr_pd(-0.0, 0.0, -0.0, 0.0);
    const __m256d cofactors0 = _mm256_xor_pd(fusedMultiplySubtract(x[1], y[2], _mm256_mul_pd(x[2], y[1])), odd);
    const __m256d cofactors1 = _mm256_xor_pd(fusedMultiplySubtract(x[0], y[2], _mm256_mul_pd(x[2], y[0])), even);
    const __m256d cofactors2 = _mm256_xor_pd(fusedMultiplySubtract(x[0], y[1], _mm256_mul_pd(x[1], y[0])), odd);

    // The ratio of lane 3 settles the test for all but nearly singular
    // matrices (see ratioShowsInvertible).
    if (!ratioShowsInvertible(_mm_cvtss_f32(_mm_permute_ps(quotients, 0xFF))) &&
        affineBlockSingular(_mm_cvtss_f32(detInEveryLane), _mm_cvtss_f32(sums),
                            _mm_cvtss_f32(_mm_movehl_ps(sums, sums)))) {
        _mm512_storeu_ps(result[0], _mm512_loadu_ps(m[0]));
        return false;
    }
    // Lane 3 of the reciprocal, the ratio, is not carried into the rows.
    const __m256d reciprocal = _mm256_maskz_cvtps_pd(0x7, quotients);
    const __m128 row0 = scaledRow(cofactors0, reciprocal);
    const __m128 row1 = scaledRow(cofactors1, reciprocal);
    const __m128 row2 = scaledRow(cofactors2, reciprocal);
    // The translation goes through the block as already rounded. The first
    // two products are exact, so adding them rounds as the scalar kernel's
    // product plus product does, two steps instead of three on the chain.
    // The sum is negated last, as the scalar kernel does: an exact
    // cancellation then gives -0, where negated factors would give +0.
    const __m512d row3 = _mm512_permutex2var_pd(
        rows01, _mm512_setr_epi64(at(3, 0), at(3, 0), at(3, 0), at(3, 0), at(3, 1), at(3, 1), at(3, 1), at(3, 1)),
        rows23);
    const __m256d t01 = _mm256_add_pd(_mm256_mul_pd(_mm512_castpd512_pd256(row3), _mm256_cvtps_pd(row0)),
                                      _mm256_mul_pd(_mm512_extractf64x4_pd(row3, 1), _mm256_cvtps_pd(row1)));
    const __m256d t = fusedMultiplyAdd(pick(rows01, rows23, _mm512_set1_epi64(at(3, 2))), _mm256_cvtps_pd(row2), t01);
    _mm_storeu_ps(result[0], row0);
    _mm_storeu_ps(result[1], row1);
    _mm_storeu_ps(result[2], row2);
    _mm_storeu_ps(result[3],
                  _mm256_mask_cvtpd_ps(_mm_set1_ps(1.0F), 0x7, _mm256_xor_pd(t, _mm512_castpd512_pd256(signBit))));
    return true;
}

} // namespace

InverseKernel<float> avx512AffineKernel(float) noexcept { return &invertAffineFloat; }

} // namespace detail
} // namespace geometry

#else

namespace geometry {
namespace detail {

InverseKernel<float> avx512AffineKernel(float) noexcept { return nullptr; }

} // namespace detail
} // namespace geometry

#endif
