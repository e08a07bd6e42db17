// The AVX-512 kernels of the general inverse. This file is compiled with
// -mavx512f -mavx512dq -mavx512vl and runs only where the CPU reports them;
// the affine inverse of that path is the AVX2 kernel.
//
// The method is the AVX2 kernels' (Mat44InverseAvx2.cpp): rows stay in their
// lanes, each step's pivot row is chosen branch-free across lanes, anything
// doubtful (rows that tie for the pivot, a float update that the fused
// operation rounds otherwise than double does) sends the matrix to the
// scalar kernel, and the result is read out in the order the row exchanges
// would have given. What the wider registers change is the instruction
// count, which bounds how far independent inverses overlap:
// - the matrix is one register in float and two in double, a column per
//   128-bit (float) or 256-bit (double) part, so a step updates every column
//   at once: in double a multiply and a masked add per register, in float
//   one fused multiply-add and its check through double;
// - the step's pivot row is spread over the columns by a permute, and the
//   pivot row itself takes those values through the masked add or blend
//   that updates the others;
// - the result is gathered by permutes whose indices fold in the row order.
// The double pivot search takes the largest of the rounded quotients with
// the lane number in their lowest bits: reduced across the lanes, that key
// is the permute index, so the choice never goes through a mask, a general
// register and a table (on a Zen 5 a few per cent faster than the table,
// where cross products, which save the divider, gained nothing). The float
// search guesses from cross products and looks the guess's permute indices
// up in a table (there the keys measured slower), and checks the guess
// against the quotients. The last step has one row left, known a step
// early: its indices come from the table in both.
#include "geometry/detail/Mat44InverseKernels.h"

#if defined(__AVX512F__) && defined(__AVX512DQ__) && defined(__AVX512VL__)

#include "geometry/detail/Avx512Intrinsics.h"

#include <cstdint>
#include <limits>

namespace geometry {
namespace detail {
namespace {

// For each 4-bit mask with lowest set lane l (0 for none, a step without a
// pivot, whose values are of no use): the permute indices that copy lane l
// of each half of a two-column register to the whole half.
struct SpreadTable {
    alignas(64) std::int64_t index[16][8];
};

constexpr SpreadTable makeSpreadTable()
{
    SpreadTable t{};
    for (int mask = 0; mask < 16; ++mask) {
        int lane = 0;
        for (int l = 3; l >= 0; --l) {
            if ((mask >> l & 1) != 0) lane = l;
        }
        for (int k = 0; k < 4; ++k) {
            t.index[mask][k] = lane;
            t.index[mask][k + 4] = lane + 4;
        }
    }
    return t;
}

constexpr SpreadTable spreadTable = makeSpreadTable();

// The compares of four lanes leave the upper bits of their masks clear, and
// so do the mask operations on them: pivot is below 16.
inline __m512i spreadIndex(__mmask8 pivot) noexcept { return _mm512_load_si512(spreadTable.index[pivot]); }

inline __m256d magnitude(__m256d a) noexcept { return _mm256_andnot_pd(_mm256_set1_pd(-0.0), a); }

// Column c (0 to 3) of the matrix held as z[0] = (column 0, column 1),
// z[1] = (column 2, column 3).
template <int C>
__m256d column(const __m512d (&z)[2]) noexcept
{
    return C % 2 == 0 ? _mm512_castpd512_pd256(z[C / 2]) : _mm512_extractf64x4_pd(z[C / 2], 1);
}

// Lane j takes lane j + R of a, counted modulo 4.
template <int R>
__m256d rotate(__m256d a) noexcept
{
    return R == 2 ? _mm256_permute2f128_pd(a, a, 1) : _mm256_permute4x64_pd(a, R == 1 ? 0x39 : 0x93);
}

// One elimination step pivoting in column I among the rows in live (see
// eliminate() of the AVX2 kernel for what is computed and why). Returns the
// spread indices of the step's pivot row; makes wrong non-zero where rows
// tie for the pivot.
template <int I>
__m512i eliminate(__m512d (&z)[2], __mmask8& live, unsigned& wrong) noexcept
{
    const __m256d col = column<I>(z);
    const __m256d head = magnitude(col);
    const __m256d reciprocal = _mm256_div_pd(_mm256_set1_pd(1.0), col);
    __mmask8 win;
    __m512i index;
    if constexpr (I == 3) {
        win = _mm256_mask_cmp_pd_mask(live, head, _mm256_setzero_pd(), _CMP_GT_OQ) &
              _mm256_cmp_pd_mask(head, _mm256_set1_pd(std::numeric_limits<double>::infinity()), _CMP_LT_OQ);
        // The last step has one row left, known since the step before.
        index = spreadIndex(live);
    } else {
        __m256d sum = head;
        if constexpr (I + 1 < 4) sum = _mm256_add_pd(sum, magnitude(column < I + 1 < 4 ? I + 1 : 3 > (z)));
        if constexpr (I + 2 < 4) sum = _mm256_add_pd(sum, magnitude(column < I + 2 < 4 ? I + 2 : 3 > (z)));
        if constexpr (I + 3 < 4) sum = _mm256_add_pd(sum, magnitude(column < I + 3 < 4 ? I + 3 : 3 > (z)));
        // A quotient counts only above 0, which also keeps out NaN (a zero
        // or non-finite sum).
        const __m256d quotient = _mm256_div_pd(head, sum);
        const __mmask8 usable = _mm256_mask_cmp_pd_mask(live, quotient, _mm256_setzero_pd(), _CMP_GT_OQ);
        // Positive doubles order as their bits do. With the lane number in
        // the lowest three bits (0 for a lane that cannot win), the largest
        // key, reduced across the lanes, is the spread index itself: the
        // choice never leaves the vector registers. Quotients that differ
        // only in those bits, ties among them, may be ordered wrongly; the
        // check below sends them to the scalar kernel.
        __m256i key = _mm256_maskz_ternarylogic_epi64(usable, _mm256_castpd_si256(quotient), _mm256_set1_epi64x(~7),
                                                      _mm256_setr_epi64x(0, 1, 2, 3), 0xEA);
        key = _mm256_max_epi64(key, _mm256_permute4x64_epi64(key, 0x4E));
        key = _mm256_max_epi64(key, _mm256_shuffle_epi32(key, 0x4E));
        index = _mm512_ternarylogic_epi64(_mm512_broadcast_i64x4(key), _mm512_set1_epi64(7),
                                          _mm512_setr_epi64(0, 0, 0, 0, 4, 4, 4, 4), 0xEA);
        // The check, off the chain: the chosen lane is usable and every
        // other usable lane's quotient is below its own.
        win = _mm256_mask_cmpeq_epi64_mask(usable, _mm256_and_si256(key, _mm256_set1_epi64x(7)),
                                           _mm256_setr_epi64x(0, 1, 2, 3));
        const __m256d chosen = _mm256_permutexvar_pd(key, quotient);
        wrong |=
            static_cast<unsigned>(_mm256_mask_cmp_pd_mask(_kandn_mask8(win, usable), quotient, chosen, _CMP_GE_OQ));
    }
    live = _kandn_mask8(win, live);
    const __mmask8 others = _mm512_cmp_epi64_mask(index, _mm512_setr_epi64(0, 1, 2, 3, 4, 5, 6, 7), _MM_CMPINT_NE);

    const __m512d twice = _mm512_insertf64x4(_mm512_castpd256_pd512(reciprocal), reciprocal, 1);
    const __m512d column2 = _mm512_shuffle_f64x2(z[I / 2], z[I / 2], I % 2 == 0 ? 0x44 : 0xEE);
    constexpr __mmask8 columnLanes = I % 2 == 0 ? 0x0F : 0xF0;
    for (int h = 0; h < 2; ++h) {
        // Every candidate's scaled row, -x/pivot, with the reciprocal itself
        // in column I: spread, it is the pivot row's new value there.
        __m512d scaled;
        __m512d addend = z[h];
        if (h == I / 2) {
            scaled = _mm512_mask_mul_pd(twice, static_cast<__mmask8>(~columnLanes), z[h], twice);
            scaled = _mm512_castsi512_pd(
                _mm512_mask_xor_epi64(_mm512_castpd_si512(scaled), static_cast<__mmask8>(~columnLanes),
                                      _mm512_castpd_si512(scaled), _mm512_set1_epi64(INT64_MIN)));
            // Column I of the other rows is x·pivinv: the product plus -0.
            addend = _mm512_mask_mov_pd(addend, columnLanes, _mm512_set1_pd(-0.0));
        } else {
            scaled = _mm512_castsi512_pd(
                _mm512_xor_epi64(_mm512_castpd_si512(_mm512_mul_pd(z[h], twice)), _mm512_set1_epi64(INT64_MIN)));
        }
        const __m512d spread = _mm512_permutexvar_pd(index, scaled);
        z[h] = _mm512_mask_add_pd(spread, others, _mm512_mul_pd(column2, spread), addend);
    }
    return index;
}

bool invertGeneral(const double (&m)[4][4], double (&result)[4][4]) noexcept
{
    const __m512d rows01 = _mm512_loadu_pd(m[0]);
    const __m512d rows23 = _mm512_loadu_pd(m[2]);
    __m512d z[2] = {_mm512_permutex2var_pd(rows01, _mm512_setr_epi64(0, 4, 8, 12, 1, 5, 9, 13), rows23),
                    _mm512_permutex2var_pd(rows01, _mm512_setr_epi64(2, 6, 10, 14, 3, 7, 11, 15), rows23)};
    __mmask8 live = 0x0F;
    unsigned wrong = 0;
    const __m512i step0 = eliminate<0>(z, live, wrong);
    const __m512i step1 = eliminate<1>(z, live, wrong);
    const __m512i step2 = eliminate<2>(z, live, wrong);
    // A step without a pivot leaves one row more for the last step.
    const unsigned lastRows = live;
    const __m512i step3 = eliminate<3>(z, live, wrong);
    // A guess the quotients do not confirm makes every later step
    // meaningless, so it is looked at before a step without a pivot.
    if (wrong != 0) return invertGeneralPortable(m, result);
    if ((live != 0) | ((lastRows & (lastRows - 1)) != 0)) return false;
    // Row r of the result is row l_r of the reduced matrix (the pivot row of
    // step r), and its column j is column s_j, s_j the step whose pivot was
    // row j: element 4·s_j + l_r of the pair of registers.
    const __m512i lanes = _mm512_setr_epi64(0, 1, 2, 3, 4, 5, 6, 7);
    __m512i columnOf = _mm512_maskz_mov_epi64(_mm512_cmpeq_epi64_mask(step1, lanes), _mm512_set1_epi64(4));
    columnOf = _mm512_mask_mov_epi64(columnOf, _mm512_cmpeq_epi64_mask(step2, lanes), _mm512_set1_epi64(8));
    columnOf = _mm512_mask_mov_epi64(columnOf, _mm512_cmpeq_epi64_mask(step3, lanes), _mm512_set1_epi64(12));
    // The spread indices hold l_r in the low half and l_r + 4 in the high.
    columnOf = _mm512_sub_epi64(columnOf, _mm512_setr_epi64(0, 0, 0, 0, 4, 4, 4, 4));
    const __m512i first = _mm512_add_epi64(columnOf, _mm512_mask_blend_epi64(0xF0, step0, step1));
    const __m512i second = _mm512_add_epi64(columnOf, _mm512_mask_blend_epi64(0xF0, step2, step3));
    _mm512_storeu_pd(result[0], _mm512_permutex2var_pd(z[0], first, z[1]));
    _mm512_storeu_pd(result[2], _mm512_permutex2var_pd(z[0], second, z[1]));
    return true;
}

// ---- float ------------------------------------------------------------------
// The whole matrix in one register, column c in lanes 4c to 4c + 3 (lane
// 4c + j holding row j). Every step works on vector registers only: on a
// Zen 5, a mask register, a general register or a table on the path from one
// step to the next costs more than the arithmetic around it, and a move
// across the 128-bit parts of a register five cycles where one within a part
// costs two.
// - The search divides the heads by the sums and takes the largest quotient
//   with the row in its lowest two bits, reduced within the 128-bit part:
//   that key, broadcast, is the index that spreads the pivot row within each
//   column's part. Quotients that differ only in those bits, ties among
//   them, may be ordered wrongly; the check sends them to the scalar kernel.
// - The row update is float's fused multiply-add, checked against the update
//   through double (see the AVX2 kernel): the four columns' products and
//   sums are widened and computed in two double registers beside the chain,
//   and any lane where the two differ sends the matrix to the scalar kernel.
// - The next step's search reads the fused values before the pivot row is
//   put back in: that row is no candidate any more.

template <int C>
__m128 floatColumn(__m512 z) noexcept
{
    return C == 0 ? _mm512_castps512_ps128(z) : _mm512_extractf32x4_ps(z, C);
}

// What the float search carries from step to step. Lane j of keep is ~3 and
// lane j of row is j while row j is a candidate, both 0 after it has been a
// pivot; the sign bits of wrong are set where a check failed.
struct FloatSearch {
    __m128i keep;
    __m128i row;
    __m128i wrong;
};

// The pivot search of step I (0 to 2) on the values f; returns the key of
// the chosen row in every lane (the row in its lowest two bits), and in
// chosen all bits set in the lane of that row.
template <int I>
__m128i chooseFloatPivot(__m512 f, FloatSearch& s, __m128i& chosen) noexcept
{
    // Magnitudes by clearing the sign (see eliminate() of the AVX2 kernel
    // for why -0 and NaN may lose theirs), summed left to right.
    const __m512 magnitudes = _mm512_andnot_ps(_mm512_set1_ps(-0.0F), f);
    const __m128 head = floatColumn<I>(magnitudes);
    __m128 sum = head;
    if constexpr (I + 1 < 4) sum = _mm_add_ps(sum, floatColumn < I + 1 < 4 ? I + 1 : 3 > (magnitudes));
    if constexpr (I + 2 < 4) sum = _mm_add_ps(sum, floatColumn < I + 2 < 4 ? I + 2 : 3 > (magnitudes));
    if constexpr (I + 3 < 4) sum = _mm_add_ps(sum, floatColumn < I + 3 < 4 ? I + 3 : 3 > (magnitudes));
    const __m128 quotient = _mm_div_ps(head, sum);
    // Positive floats order as their bits do. Rows that were pivots have key
    // 0; a NaN quotient may win, and the check then rejects it.
    __m128i key = _mm_ternarylogic_epi32(_mm_castps_si128(quotient), s.keep, s.row, 0xEA);
    key = _mm_max_epi32(key, _mm_shuffle_epi32(key, 0x4E));
    key = _mm_max_epi32(key, _mm_shuffle_epi32(key, 0xB1));
    // The check, off the chain: among the candidates with a quotient above 0
    // (which keeps out NaN), the chosen row is one and no other has a
    // quotient as large.
    chosen = _mm_cmpeq_epi32(_mm_and_si128(key, _mm_set1_epi32(3)), _mm_setr_epi32(0, 1, 2, 3));
    const __m128 best = _mm_permutevar_ps(quotient, key);
    const __m128 atLeastBest =
        _mm_and_ps(_mm_cmp_ps(quotient, _mm_setzero_ps(), _CMP_GT_OQ), _mm_cmp_ps(quotient, best, _CMP_GE_OQ));
    // (atLeastBest & candidate) ^ chosen, in the sign bits.
    s.wrong = _mm_or_si128(s.wrong, _mm_ternarylogic_epi32(_mm_castps_si128(atLeastBest), s.keep, chosen, 0x6A));
    s.keep = _mm_andnot_si128(chosen, s.keep);
    s.row = _mm_andnot_si128(chosen, s.row);
    return key;
}

// a·b + c rounded in double and then to float, for the sixteen lanes, with
// a given as the four values of its 128-bit parts, all alike.
inline __m512 productPlusThroughDouble(__m128 a, __m512 b, __m512 c) noexcept
{
    const __m256d wideA = _mm256_cvtps_pd(a);
    const __m512d a2 = _mm512_insertf64x4(_mm512_castpd256_pd512(wideA), wideA, 1);
    const __m512d low =
        _mm512_fmadd_pd(a2, _mm512_cvtps_pd(_mm512_castps512_ps256(b)), _mm512_cvtps_pd(_mm512_castps512_ps256(c)));
    const __m512d high = _mm512_fmadd_pd(a2, _mm512_cvtps_pd(_mm512_extractf32x8_ps(b, 1)),
                                         _mm512_cvtps_pd(_mm512_extractf32x8_ps(c, 1)));
    return _mm512_insertf32x8(_mm512_castps256_ps512(_mm512_cvtpd_ps(low)), _mm512_cvtpd_ps(high), 1);
}

// The row update of step I with the pivot row in the lowest two bits of
// every lane of index: z is the matrix, f the values its search read (equal
// to z except in earlier pivot rows). Returns the fused values of the
// update; z becomes the updated matrix.
template <int I>
__m512 updateFloat(__m512& z, __m512 f, __m512i index, __mmask16& wrongUpdate) noexcept
{
    constexpr __mmask16 columnLanes = static_cast<__mmask16>(0xF << 4 * I);
    // Every candidate's scaled row, -x/pivot, with the reciprocal itself in
    // column I: spread, it is the pivot row's new value there. The pivot is
    // a candidate, so its column in f will do.
    const __m512 reciprocal = _mm512_broadcast_f32x4(_mm_div_ps(_mm_set1_ps(1.0F), floatColumn<I>(f)));
    __m512 scaled = _mm512_mask_mul_ps(reciprocal, static_cast<__mmask16>(~columnLanes), z, reciprocal);
    scaled =
        _mm512_castsi512_ps(_mm512_mask_xor_epi32(_mm512_castps_si512(scaled), static_cast<__mmask16>(~columnLanes),
                                                  _mm512_castps_si512(scaled), _mm512_set1_epi32(INT32_MIN)));
    const __m512 spread = _mm512_permutevar_ps(scaled, index);
    const __m512 pivotColumn = _mm512_shuffle_f32x4(z, z, I * 0x55);
    // Column I of the other rows is x·pivinv: the product plus -0.
    const __m512 addend = _mm512_mask_mov_ps(z, columnLanes, _mm512_set1_ps(-0.0F));
    const __m512 fused = _mm512_fmadd_ps(pivotColumn, spread, addend);
    const __mmask16 others =
        _mm512_test_epi32_mask(_mm512_xor_si512(index, _mm512_setr_epi32(0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3)),
                               _mm512_set1_epi32(3));
    const __m512 exact = productPlusThroughDouble(_mm512_castps512_ps128(pivotColumn), spread, addend);
    wrongUpdate = _kor_mask16(
        wrongUpdate, _mm512_mask_cmpneq_epi32_mask(others, _mm512_castps_si512(fused), _mm512_castps_si512(exact)));
    z = _mm512_mask_blend_ps(others, spread, fused);
    return fused;
}

bool invertGeneralFloat(const float (&m)[4][4], float (&result)[4][4]) noexcept
{
    __m512 z = _mm512_permutexvar_ps(_mm512_setr_epi32(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15),
                                     _mm512_loadu_ps(m[0]));
    FloatSearch s = {_mm_set1_epi32(~3), _mm_setr_epi32(0, 1, 2, 3), _mm_setzero_si128()};
    __mmask16 wrongUpdate = 0;
    __m128i chosen[3];
    const __m128i key0 = chooseFloatPivot<0>(z, s, chosen[0]);
    const __m512i index0 = _mm512_broadcastd_epi32(key0);
    __m512 f = updateFloat<0>(z, z, index0, wrongUpdate);
    const __m128i key1 = chooseFloatPivot<1>(f, s, chosen[1]);
    const __m512i index1 = _mm512_broadcastd_epi32(key1);
    f = updateFloat<1>(z, f, index1, wrongUpdate);
    const __m128i key2 = chooseFloatPivot<2>(f, s, chosen[2]);
    const __m512i index2 = _mm512_broadcastd_epi32(key2);
    // The last step's row is the one the others left: with the rows
    // distinct, the lowest two bits of 6 - p0 - p1 - p2, which the keys'
    // upper bits do not reach.
    const __m512i index3 =
        _mm512_sub_epi32(_mm512_sub_epi32(_mm512_sub_epi32(_mm512_set1_epi32(6), index0), index1), index2);
    f = updateFloat<2>(z, f, index2, wrongUpdate);
    // Its pivot qualifies when its magnitude is above 0 and finite (its
    // quotient is then 1); keep marks its lane.
    const __m128 last = _mm_andnot_ps(_mm_set1_ps(-0.0F), floatColumn<3>(f));
    const __m128 lastUsable =
        _mm_and_ps(_mm_cmp_ps(last, _mm_setzero_ps(), _CMP_GT_OQ),
                   _mm_cmp_ps(last, _mm_set1_ps(std::numeric_limits<float>::infinity()), _CMP_LT_OQ));
    const int noLastPivot = _mm_testz_ps(lastUsable, _mm_castsi128_ps(s.keep));
    updateFloat<3>(z, f, index3, wrongUpdate);
    // A guess the quotients do not confirm makes every later step
    // meaningless, so it is looked at before a step without a pivot.
    if ((_mm_movemask_ps(_mm_castsi128_ps(s.wrong)) | static_cast<int>(wrongUpdate)) != 0) {
        return invertGeneralPortable(m, result);
    }
    if (noLastPivot != 0) return false;
    // Row r of the result is row p_r of the reduced matrix (the pivot row of
    // step r), and its column j is column s_j, s_j the step whose pivot was
    // row j: element 4·s_j + p_r.
    __m128i pivots = _mm_blend_epi32(key0, key1, 0x2);
    pivots = _mm_blend_epi32(pivots, key2, 0x4);
    pivots = _mm_and_si128(_mm_blend_epi32(pivots, _mm512_castsi512_si128(index3), 0x8), _mm_set1_epi32(3));
    __m128i stepOf = _mm_and_si128(chosen[1], _mm_set1_epi32(4));
    stepOf = _mm_ternarylogic_epi32(chosen[2], _mm_set1_epi32(8), stepOf, 0xEA);
    stepOf = _mm_ternarylogic_epi32(s.keep, _mm_set1_epi32(12), stepOf, 0xEA);
    const __m512i index =
        _mm512_add_epi32(_mm512_broadcast_i32x4(stepOf),
                         _mm512_permutexvar_epi32(_mm512_setr_epi32(0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3),
                                                  _mm512_castsi128_si512(pivots)));
    _mm512_storeu_ps(result[0], _mm512_permutexvar_ps(index, z));
    return true;
}

} // namespace

const InverseKernels<double>* avx512InverseKernels(double) noexcept
{
    const InverseKernels<double>* narrower = avx2InverseKernels(0.0);
    if (narrower == nullptr) return nullptr;
    static const InverseKernels<double> kernels = {narrower->affine, &invertGeneral};
    return &kernels;
}

const InverseKernels<float>* avx512InverseKernels(float) noexcept
{
    const InverseKernels<float>* narrower = avx2InverseKernels(0.0F);
    if (narrower == nullptr) return nullptr;
    static const InverseKernels<float> kernels = {narrower->affine, &invertGeneralFloat};
    return &kernels;
}

} // namespace detail
} // namespace geometry

#else

namespace geometry {
namespace detail {

const InverseKernels<float>* avx512InverseKernels(float) noexcept { return nullptr; }
const InverseKernels<double>* avx512InverseKernels(double) noexcept { return nullptr; }

} // namespace detail
} // namespace geometry

#endif
