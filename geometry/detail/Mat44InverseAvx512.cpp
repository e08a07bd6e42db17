// The AVX-512 kernels of the general inverse. This file is compiled with
// -mavx512f -mavx512dq -mavx512vl and runs only where the CPU reports them;
// the float affine inverse of that path has a kernel of its own
// (Mat44AffineAvx512.cpp), the double one is the AVX2 kernel.
//
// The method is the AVX2 kernels' (Mat44InverseAvx2.cpp): rows stay in their
// lanes, each step's pivot row is chosen branch-free across lanes, anything
// doubtful (rows that tie for the pivot, a float update that the fused
// operation rounds otherwise than double does) sends the matrix to the
// scalar kernel, and the result is read out in the order the row exchanges
// would have given. The matrix is one register in float and two in double,
// a column per 128-bit (float) or 256-bit (double) part, so a step updates
// every column at once.
//
// Independent inverses overlap only as far as the instructions of one,
// waiting on its chain of four steps, leave room for the next: both the
// chain and the instruction count bound the rate. On a Zen 5, a mask
// register, a general register or a table on the path from one step to the
// next costs more than the arithmetic around it, a move across the 128-bit
// parts of a register takes five cycles where one within a part takes two,
// and an approximate reciprocal and a multiply eight where a division takes
// ten (float) or thirteen (double). So every step works in vector registers:
// - the search runs on registers that hold the pivot column, and the
//   others' magnitudes, alike in every part;
// - each candidate's key is its head times the approximate reciprocal of
//   its sum, with its lane number in the lowest bits (rows that were pivots
//   keep only the lane number); the largest key, reduced within each part,
//   is the permute index that spreads the pivot row within every column's
//   part. The quotients themselves, divided beside the chain, check the
//   choice: it must be a candidate with a quotient above 0 (which keeps out
//   NaN) that no other candidate's quotient reaches. Near ties, which the
//   approximation or the lane bits may order wrongly, and ties go to the
//   scalar kernel;
// - the last step's row is the one the others left, and its index follows
//   from theirs by arithmetic;
// - the result is read out by a permute within the parts that puts the rows
//   in order and one across them that puts the columns in order.
#include "geometry/detail/Mat44InverseKernels.h"

#if defined(__AVX512F__) && defined(__AVX512DQ__) && defined(__AVX512VL__)

#include "geometry/detail/Avx512Intrinsics.h"

#include <cstdint>
#include <limits>

namespace geometry {
namespace detail {
namespace {

// ---- double -----------------------------------------------------------------
// The matrix in two registers, z[0] = (column 0, column 1) and z[1] =
// (column 2, column 3), lane 4c + j of the pair holding row j of column c.
// The update is a multiply and a masked add per register, the add leaving
// the spread values in the pivot row.

inline __m512d magnitude(__m512d a) noexcept { return _mm512_andnot_pd(_mm512_set1_pd(-0.0), a); }

// Column C of the pair in both halves.
template <int C>
__m512d columnEverywhere(const __m512d (&z)[2]) noexcept
{
    return _mm512_shuffle_f64x2(z[C / 2], z[C / 2], C % 2 == 0 ? 0x44 : 0xEE);
}

// What the double search carries from step to step. Lane j of each half of
// keep is ~7 while row j is a candidate, 0 once it has been a pivot. The
// sign bits of wrong are set where a pivot check failed.
struct DoubleState {
    __m512i keep;
    __m256i wrong;
};

// The pivot search of a step from the heads and the sums of magnitudes, each
// alike in both halves. Returns the spread index of the chosen row p (p in
// the low half, p + 4 in the high) and, in others, the lanes of the other
// rows.
inline __m512i chooseDoublePivot(__m512d head, __m512d sum, DoubleState& s, __mmask8& others) noexcept
{
    // Positive doubles order as their bits do. With the lane number in the
    // lowest three bits (j in the low half, j + 4 in the high), the largest
    // key of each half is the spread index itself. Rows that were pivots
    // have their lane number as key, below any candidate with an
    // approximate quotient above 0; a NaN or such a row may win, and the
    // check then rejects it.
    const __m512i key = _mm512_ternarylogic_epi64(_mm512_castpd_si512(_mm512_mul_pd(head, _mm512_rcp14_pd(sum))),
                                                  s.keep, _mm512_setr_epi64(0, 1, 2, 3, 4, 5, 6, 7), 0xEA);
    __m512i best = _mm512_max_epi64(key, _mm512_permutex_epi64(key, 0x4E));
    best = _mm512_max_epi64(best, _mm512_shuffle_epi32(best, _MM_PERM_BADC));
    others = _mm512_cmpneq_epi64_mask(key, best);
    // The check, off the chain, on the quotients themselves: among the
    // candidates with a quotient above 0 (which keeps out NaN), the chosen
    // row is one and no other has a quotient as large. A chosen quotient
    // that is 0 or NaN raises the bound above its own.
    const __m256d q = _mm256_div_pd(_mm512_castpd512_pd256(head), _mm512_castpd512_pd256(sum));
    const __m256d bound = _mm256_max_pd(_mm256_permutexvar_pd(_mm512_castsi512_si256(best), q),
                                        _mm256_set1_pd(std::numeric_limits<double>::denorm_min()));
    const __m256i chosen = _mm256_cmpeq_epi64(_mm512_castsi512_si256(key), _mm512_castsi512_si256(best));
    // (reaching the bound & candidate) ^ chosen, in the sign bits.
    s.wrong =
        _mm256_or_si256(s.wrong, _mm256_ternarylogic_epi64(_mm256_castpd_si256(_mm256_cmp_pd(q, bound, _CMP_GE_OQ)),
                                                           _mm512_castsi512_si256(s.keep), chosen, 0x6A));
    s.keep = _mm512_maskz_mov_epi64(others, s.keep);
    return best;
}

// The row update of step I with the spread index of the pivot row: column
// holds column I in both halves, reciprocal the reciprocal of every row's
// element there, others the lanes of the other rows.
template <int I>
void updateDouble(__m512d (&z)[2], __m512d column, __m512d reciprocal, __m512i index, __mmask8 others) noexcept
{
    constexpr __mmask8 columnLanes = I % 2 == 0 ? 0x0F : 0xF0;
    for (int h = 0; h < 2; ++h) {
        // Every candidate's scaled row, -x/pivot, with the reciprocal itself
        // in column I: spread, it is the pivot row's new value there.
        __m512d scaled;
        __m512d addend = z[h];
        if (h == I / 2) {
            scaled = _mm512_mask_mul_pd(reciprocal, static_cast<__mmask8>(~columnLanes), z[h], reciprocal);
            scaled = _mm512_castsi512_pd(
                _mm512_mask_xor_epi64(_mm512_castpd_si512(scaled), static_cast<__mmask8>(~columnLanes),
                                      _mm512_castpd_si512(scaled), _mm512_set1_epi64(INT64_MIN)));
            // Column I of the other rows is x·pivinv: the product plus -0.
            addend = _mm512_mask_mov_pd(addend, columnLanes, _mm512_set1_pd(-0.0));
        } else {
            scaled = _mm512_castsi512_pd(
                _mm512_xor_epi64(_mm512_castpd_si512(_mm512_mul_pd(z[h], reciprocal)), _mm512_set1_epi64(INT64_MIN)));
        }
        const __m512d spread = _mm512_permutexvar_pd(index, scaled);
        // Two roundings, never fused.
        z[h] = _mm512_mask_add_pd(spread, others, _mm512_mul_pd(column, spread), addend);
    }
}

// Step I (1 or 2): search and update.
template <int I>
__m512i eliminateDouble(__m512d (&z)[2], DoubleState& s, __mmask8& others) noexcept
{
    const __m512d column = columnEverywhere<I>(z);
    // Started now, every row's reciprocal overlaps the search.
    const __m512d reciprocal = _mm512_div_pd(_mm512_set1_pd(1.0), column);
    const __m512d all[2] = {magnitude(z[0]), magnitude(z[1])};
    __m512d sum = magnitude(column);
    const __m512d head = sum;
    if constexpr (I + 1 < 4) sum = _mm512_add_pd(sum, columnEverywhere < I + 1 < 4 ? I + 1 : 3 > (all));
    if constexpr (I + 2 < 4) sum = _mm512_add_pd(sum, columnEverywhere < I + 2 < 4 ? I + 2 : 3 > (all));
    const __m512i index = chooseDoublePivot(head, sum, s, others);
    updateDouble<I>(z, column, reciprocal, index, others);
    return index;
}

bool invertGeneral(const double (&m)[4][4], double (&result)[4][4]) noexcept
{
    const __m512d rows01 = _mm512_loadu_pd(m[0]);
    const __m512d rows23 = _mm512_loadu_pd(m[2]);
    __m512d z[2] = {_mm512_permutex2var_pd(rows01, _mm512_setr_epi64(0, 4, 8, 12, 1, 5, 9, 13), rows23),
                    _mm512_permutex2var_pd(rows01, _mm512_setr_epi64(2, 6, 10, 14, 3, 7, 11, 15), rows23)};
    DoubleState s = {_mm512_set1_epi64(~7), _mm256_setzero_si256()};
    __m512i index[4];
    __mmask8 others[4];
    {
        // The first step takes its columns from the rows as loaded.
        const __m512i column0 = _mm512_setr_epi64(0, 4, 8, 12, 0, 4, 8, 12);
        const __m512d column = _mm512_permutex2var_pd(rows01, column0, rows23);
        const __m512d reciprocal = _mm512_div_pd(_mm512_set1_pd(1.0), column);
        const __m512d all01 = magnitude(rows01);
        const __m512d all23 = magnitude(rows23);
        const __m512d head = _mm512_permutex2var_pd(all01, column0, all23);
        __m512d sum =
            _mm512_add_pd(head, _mm512_permutex2var_pd(all01, _mm512_add_epi64(column0, _mm512_set1_epi64(1)), all23));
        sum = _mm512_add_pd(sum, _mm512_permutex2var_pd(all01, _mm512_add_epi64(column0, _mm512_set1_epi64(2)), all23));
        sum = _mm512_add_pd(sum, _mm512_permutex2var_pd(all01, _mm512_add_epi64(column0, _mm512_set1_epi64(3)), all23));
        index[0] = chooseDoublePivot(head, sum, s, others[0]);
        updateDouble<0>(z, column, reciprocal, index[0], others[0]);
    }
    index[1] = eliminateDouble<1>(z, s, others[1]);
    index[2] = eliminateDouble<2>(z, s, others[2]);
    // The last step has one row left, the one keep still marks. With the
    // rows distinct its spread index is 6 - p0 - p1 - p2 in the low half and
    // that less 12, which is the same plus 4 in the lowest three bits, in
    // the high.
    index[3] = _mm512_sub_epi64(_mm512_sub_epi64(_mm512_sub_epi64(_mm512_set1_epi64(6), index[0]), index[1]), index[2]);
    others[3] = _mm512_testn_epi64_mask(s.keep, s.keep);
    const __m512d column = columnEverywhere<3>(z);
    // Its pivot qualifies when its magnitude is above 0 and finite (its
    // quotient is then 1).
    const __m256d last = _mm256_andnot_pd(_mm256_set1_pd(-0.0), _mm512_castpd512_pd256(column));
    const __m256d lastUsable =
        _mm256_and_pd(_mm256_cmp_pd(last, _mm256_setzero_pd(), _CMP_GT_OQ),
                      _mm256_cmp_pd(last, _mm256_set1_pd(std::numeric_limits<double>::infinity()), _CMP_LT_OQ));
    const int noLastPivot = _mm256_testz_pd(lastUsable, _mm256_castsi256_pd(_mm512_castsi512_si256(s.keep)));
    updateDouble<3>(z, column, _mm512_div_pd(_mm512_set1_pd(1.0), column), index[3], others[3]);
    // A guess the quotients do not confirm makes every later step
    // meaningless, so it is looked at before a step without a pivot.
    if (_mm256_movemask_pd(_mm256_castsi256_pd(s.wrong)) != 0) return invertGeneralPortable(m, result);
    if (noLastPivot != 0) return false;
    // Row r of the result is row p_r of the reduced matrix (the pivot row of
    // step r), and its column j is column s_j, s_j the step whose pivot was
    // row j. The rows are put in order within each column first (lane
    // 4c + r of the pair then holds column c of row p_r), then the columns:
    // element 4·s_j + r of the pair.
    const __m512i pivots = _mm512_mask_blend_epi64(0xCC, _mm512_unpacklo_epi64(index[0], index[1]),
                                                   _mm512_unpacklo_epi64(index[2], index[3]));
    const __m512d ordered[2] = {_mm512_permutexvar_pd(pivots, z[0]), _mm512_permutexvar_pd(pivots, z[1])};
    __m512i stepOf = _mm512_maskz_mov_epi64(static_cast<__mmask8>(~others[1]), _mm512_set1_epi64(4));
    stepOf = _mm512_mask_mov_epi64(stepOf, static_cast<__mmask8>(~others[2]), _mm512_set1_epi64(8));
    stepOf = _mm512_mask_mov_epi64(stepOf, static_cast<__mmask8>(~others[3]), _mm512_set1_epi64(12));
    // Row j's lanes are j and j + 4, so both halves of stepOf are alike.
    _mm512_storeu_pd(result[0],
                     _mm512_permutex2var_pd(
                         ordered[0], _mm512_add_epi64(stepOf, _mm512_setr_epi64(0, 0, 0, 0, 1, 1, 1, 1)), ordered[1]));
    _mm512_storeu_pd(result[2],
                     _mm512_permutex2var_pd(
                         ordered[0], _mm512_add_epi64(stepOf, _mm512_setr_epi64(2, 2, 2, 2, 3, 3, 3, 3)), ordered[1]));
    return true;
}

// ---- float ------------------------------------------------------------------
// The whole matrix in one register, column c in lanes 4c to 4c + 3 (lane
// 4c + j holding row j). The row update is float's fused multiply-add,
// checked against the update through double (see the AVX2 kernel): the
// products and sums are widened and computed in two double registers beside
// the chain, and any lane where the two differ sends the matrix to the
// scalar kernel. The next step's search reads the fused values before the
// pivot row's spread values are blended in: that row is no candidate any
// more, and the blend stays off the chain.

// Column C in each of the four parts.
template <int C>
__m512 columnEverywhere(__m512 z) noexcept
{
    return _mm512_shuffle_f32x4(z, z, C * 0x55);
}

inline __m512 magnitude(__m512 a) noexcept { return _mm512_andnot_ps(_mm512_set1_ps(-0.0F), a); }

// What the float search carries from step to step. Lane j of keep is ~3 in
// every part while row j is a candidate, 0 once it has been a pivot. The
// sign bits of wrong are set where a pivot check failed, any bit of
// wrongUpdate where an update check did.
struct FloatState {
    __m512i keep;
    __m128i wrong;
    __m512i wrongUpdate;
};

// The pivot search of a step from the heads (the magnitudes of the pivot
// column) and the sums of magnitudes. Returns the key of the chosen row in
// every lane (the row in its lowest two bits) and, in others, the lanes of
// the other rows.
inline __m512i chooseFloatPivot(__m512 head, __m512 sum, FloatState& s, __mmask16& others) noexcept
{
    // Positive floats order as their bits do. Rows that were pivots have
    // their row number as key, below any candidate with an approximate
    // quotient above 0; a NaN or such a row may win, and the check then
    // rejects it.
    const __m512i key =
        _mm512_ternarylogic_epi32(_mm512_castps_si512(_mm512_mul_ps(head, _mm512_rcp14_ps(sum))), s.keep,
                                  _mm512_setr_epi32(0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3), 0xEA);
    __m512i best = _mm512_max_epi32(key, _mm512_shuffle_epi32(key, _MM_PERM_BADC));
    best = _mm512_max_epi32(best, _mm512_shuffle_epi32(best, _MM_PERM_CDAB));
    others = _mm512_cmpneq_epi32_mask(key, best);
    // The check, off the chain, on the quotients themselves: among the
    // candidates with a quotient above 0 (which keeps out NaN), the chosen
    // row is one and no other has a quotient as large. A chosen quotient
    // that is 0 or NaN raises the bound above its own.
    const __m128 q = _mm_div_ps(_mm512_castps512_ps128(head), _mm512_castps512_ps128(sum));
    const __m128 bound = _mm_max_ps(_mm_permutevar_ps(q, _mm512_castsi512_si128(best)),
                                    _mm_set1_ps(std::numeric_limits<float>::denorm_min()));
    const __m128i chosen = _mm_cmpeq_epi32(_mm512_castsi512_si128(key), _mm512_castsi512_si128(best));
    // (reaching the bound & candidate) ^ chosen, in the sign bits.
    s.wrong = _mm_or_si128(s.wrong, _mm_ternarylogic_epi32(_mm_castps_si128(_mm_cmp_ps(q, bound, _CMP_GE_OQ)),
                                                           _mm512_castsi512_si128(s.keep), chosen, 0x6A));
    s.keep = _mm512_maskz_mov_epi32(others, s.keep);
    return best;
}

// The sums of magnitudes of step I, left to right, from the columns of
// magnitudes each in every part; +0 plus the first is the first.
template <int I>
__m512 sumOfMagnitudes(const __m512 (&magnitudes)[4]) noexcept
{
    __m512 sum = magnitudes[I];
    for (int k = I + 1; k < 4; ++k) sum = _mm512_add_ps(sum, magnitudes[k]);
    return sum;
}

// For each step I, lanes of column I and of the others: all bits set
// outside column I, the bits of 1.0 and of -0 in it, and the sign bit
// outside it.
struct FloatColumnMasks {
    alignas(64) std::int32_t outside[4][16];
    alignas(64) std::int32_t one[4][16];
    alignas(64) std::int32_t zero[4][16];
    alignas(64) std::int32_t sign[4][16];
};

constexpr FloatColumnMasks makeFloatColumnMasks()
{
    FloatColumnMasks t{};
    for (int i = 0; i < 4; ++i) {
        for (int lane = 0; lane < 16; ++lane) {
            const bool in = lane / 4 == i;
            t.outside[i][lane] = in ? 0 : -1;
            t.one[i][lane] = in ? 0x3F800000 : 0;
            t.zero[i][lane] = in ? INT32_MIN : 0;
            t.sign[i][lane] = in ? 0 : INT32_MIN;
        }
    }
    return t;
}

constexpr FloatColumnMasks floatColumnMasks = makeFloatColumnMasks();

// The row update of step I with the pivot row in the lowest two bits of
// every lane of index: column holds column I of z everywhere, reciprocal
// the reciprocal of every row's element there, others the lanes of the
// other rows. Returns the fused values, which the next search reads (the pivot
// row is no candidate any more); z becomes the updated matrix.
template <int I>
__m512 updateFloat(__m512& z, __m512 column, __m512 reciprocal, __m512i index, __mmask16 others,
                   __m512i& wrongUpdate) noexcept
{
    // Every candidate's scaled row, -x/pivot, with the reciprocal itself in
    // column I (x·1 there, the sign left alone): spread, it is the pivot
    // row's new value there. Column I of the other rows is x·pivinv: the
    // product plus -0. Constants rather than mask registers, which take two
    // instructions each to set.
    const __m512i outside = _mm512_load_si512(floatColumnMasks.outside[I]);
    const __m512 one = _mm512_castsi512_ps(
        _mm512_ternarylogic_epi32(_mm512_castps_si512(z), outside, _mm512_load_si512(floatColumnMasks.one[I]), 0xEA));
    const __m512 scaled = _mm512_castsi512_ps(_mm512_xor_si512(_mm512_castps_si512(_mm512_mul_ps(one, reciprocal)),
                                                               _mm512_load_si512(floatColumnMasks.sign[I])));
    const __m512 spread = _mm512_permutevar_ps(scaled, index);
    const __m512 addend = _mm512_castsi512_ps(
        _mm512_ternarylogic_epi32(_mm512_castps_si512(z), outside, _mm512_load_si512(floatColumnMasks.zero[I]), 0xEA));
    const __m512 fused = _mm512_fmadd_ps(column, spread, addend);
    // The same through double, beside the chain.
    // Parts 0 and 1 of column are alike: widened, column I in both halves.
    const __m512d a = _mm512_cvtps_pd(_mm512_castps512_ps256(column));
    const __m512d low = _mm512_fmadd_pd(a, _mm512_cvtps_pd(_mm512_castps512_ps256(spread)),
                                        _mm512_cvtps_pd(_mm512_castps512_ps256(addend)));
    const __m512d high = _mm512_fmadd_pd(a, _mm512_cvtps_pd(_mm512_extractf32x8_ps(spread, 1)),
                                         _mm512_cvtps_pd(_mm512_extractf32x8_ps(addend, 1)));
    const __m512 exact = _mm512_insertf32x8(_mm512_castps256_ps512(_mm512_cvtpd_ps(low)), _mm512_cvtpd_ps(high), 1);
    // wrongUpdate | (fused ^ exact) in the lanes of the other rows.
    wrongUpdate = _mm512_mask_ternarylogic_epi32(wrongUpdate, others, _mm512_castps_si512(fused),
                                                 _mm512_castps_si512(exact), 0xF6);
    z = _mm512_mask_blend_ps(others, spread, fused);
    return fused;
}

// Step I (1 or 2): search on f, the fused values of the step before, and
// update. Returns the fused values.
template <int I>
__m512 eliminateFloat(__m512& z, __m512 f, FloatState& s, __m512i& key, __mmask16& others) noexcept
{
    // Started now, every candidate's reciprocal overlaps the search.
    const __m512 column = columnEverywhere<I>(z);
    const __m512 reciprocal = _mm512_div_ps(_mm512_set1_ps(1.0F), column);
    const __m512 all = magnitude(f);
    const __m512 magnitudes[4] = {__m512(), columnEverywhere<1>(all), columnEverywhere<2>(all),
                                  columnEverywhere<3>(all)};
    key = chooseFloatPivot(magnitudes[I], sumOfMagnitudes<I>(magnitudes), s, others);
    return updateFloat<I>(z, column, reciprocal, key, others, s.wrongUpdate);
}

bool invertGeneralFloat(const float (&m)[4][4], float (&result)[4][4]) noexcept
{
    const __m512 rows = _mm512_loadu_ps(m[0]);
    __m512 z = _mm512_permutexvar_ps(_mm512_setr_epi32(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15), rows);
    FloatState s = {_mm512_set1_epi32(~3), _mm_setzero_si128(), _mm512_setzero_si512()};
    __m512i key[4];
    __mmask16 others[4];
    // The first step takes its columns from the rows as loaded, one move
    // across parts each.
    const __m512i column0 = _mm512_setr_epi32(0, 4, 8, 12, 0, 4, 8, 12, 0, 4, 8, 12, 0, 4, 8, 12);
    const __m512 first = _mm512_permutexvar_ps(column0, rows);
    const __m512 reciprocal = _mm512_div_ps(_mm512_set1_ps(1.0F), first);
    const __m512 all = magnitude(rows);
    const __m512 magnitudes[4] = {_mm512_permutexvar_ps(column0, all),
                                  _mm512_permutexvar_ps(_mm512_add_epi32(column0, _mm512_set1_epi32(1)), all),
                                  _mm512_permutexvar_ps(_mm512_add_epi32(column0, _mm512_set1_epi32(2)), all),
                                  _mm512_permutexvar_ps(_mm512_add_epi32(column0, _mm512_set1_epi32(3)), all)};
    key[0] = chooseFloatPivot(magnitudes[0], sumOfMagnitudes<0>(magnitudes), s, others[0]);
    __m512 f = updateFloat<0>(z, first, reciprocal, key[0], others[0], s.wrongUpdate);
    f = eliminateFloat<1>(z, f, s, key[1], others[1]);
    f = eliminateFloat<2>(z, f, s, key[2], others[2]);
    // The last step has one row left, the one keep still marks. With the
    // rows distinct its number is 6 - p0 - p1 - p2, in the lowest two bits
    // of the same sum of the keys.
    key[3] = _mm512_sub_epi32(_mm512_sub_epi32(_mm512_sub_epi32(_mm512_set1_epi32(6), key[0]), key[1]), key[2]);
    others[3] = _mm512_testn_epi32_mask(s.keep, s.keep);
    // Its pivot qualifies when its magnitude is above 0 and finite (its
    // quotient is then 1).
    const __m128 last = _mm_andnot_ps(_mm_set1_ps(-0.0F), _mm512_castps512_ps128(columnEverywhere<3>(f)));
    const __m128 lastUsable =
        _mm_and_ps(_mm_cmp_ps(last, _mm_setzero_ps(), _CMP_GT_OQ),
                   _mm_cmp_ps(last, _mm_set1_ps(std::numeric_limits<float>::infinity()), _CMP_LT_OQ));
    const int noLastPivot = _mm_testz_ps(lastUsable, _mm_castsi128_ps(_mm512_castsi512_si128(s.keep)));
    // Every row's reciprocal, from the fused values as in the steps before.
    updateFloat<3>(z, columnEverywhere<3>(z), _mm512_div_ps(_mm512_set1_ps(1.0F), columnEverywhere<3>(f)), key[3],
                   others[3], s.wrongUpdate);
    // A guess the quotients do not confirm makes every later step
    // meaningless, so it is looked at before a step without a pivot.
    if ((_mm_movemask_ps(_mm_castsi128_ps(s.wrong)) |
         static_cast<int>(_mm512_test_epi32_mask(s.wrongUpdate, s.wrongUpdate))) != 0) {
        return invertGeneralPortable(m, result);
    }
    if (noLastPivot != 0) return false;
    // Row r of the result is row p_r of the reduced matrix (the pivot row of
    // step r), and its column j is column s_j, s_j the step whose pivot was
    // row j. The rows are put in order within each column first (lane
    // 4c + r then holds column c of row p_r), then the columns: element
    // 4·s_j + r.
    const __m512i pivots =
        _mm512_unpacklo_epi64(_mm512_unpacklo_epi32(key[0], key[1]), _mm512_unpacklo_epi32(key[2], key[3]));
    __m512i stepOf = _mm512_maskz_mov_epi32(static_cast<__mmask16>(~others[1]), _mm512_set1_epi32(4));
    stepOf = _mm512_mask_mov_epi32(stepOf, static_cast<__mmask16>(~others[2]), _mm512_set1_epi32(8));
    stepOf = _mm512_mask_mov_epi32(stepOf, static_cast<__mmask16>(~others[3]), _mm512_set1_epi32(12));
    const __m512i index = _mm512_add_epi32(stepOf, _mm512_setr_epi32(0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3));
    _mm512_storeu_ps(result[0], _mm512_permutexvar_ps(index, _mm512_permutevar_ps(z, pivots)));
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
    static const InverseKernels<float> kernels = {avx512AffineKernel(0.0F), &invertGeneralFloat};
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
