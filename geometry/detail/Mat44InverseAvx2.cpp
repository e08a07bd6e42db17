// The AVX2 kernels of the inverse. This file is compiled with -mavx2 -mfma
// and runs only where the CPU reports both.
//
// Gauss-Jordan works on the columns of the matrix, one register each, with
// lane j holding row j: the pivot search of a step is then one vector sum and
// a branch-free choice across lanes. The rows are never exchanged (each is
// updated in its own lane, the pivot row too), and the result is read out
// in the order the exchanges would have given. The choice compares cross
// products of heads and sums (double) or takes the largest of keys made
// from approximate reciprocals (float) instead of waiting for the divider;
// the quotients, divided beside it, check it, and a matrix where they would
// have chosen another row, or where rows tie for the pivot (which the order
// of the rows settles), goes to the scalar kernel. Nothing branches on the data
// until the end, so the pivot choice, which random input makes
// unpredictable, never costs a mispredicted branch. The steps and their
// rounding are exactly those of the scalar kernel:
// - the sums of magnitudes, the pivot quotients, the reciprocal and the
//   scaled pivot row are operations on two values of T rounded to T, which
//   T's own adder, divider and multiplier give (for float, double has more
//   than twice float's precision, so rounding through double changes
//   nothing);
// - the row update a·b + c rounds once through double and once to T. For
//   float that is float's fused multiply-add except where the double result
//   falls exactly halfway between two floats; the kernel goes on with the
//   fused result, which is four cycles instead of twelve on the path every
//   later step waits for, and computes the update through double beside it,
//   where the product of two floats is exact and may be fused; any
//   difference sends the matrix to the scalar kernel. For double the update
//   is a multiply and an add.
#include "geometry/detail/Mat44InverseKernels.h"

#if defined(__AVX2__) && defined(__FMA__)

#include <immintrin.h>

#include <cstdint>
#include <limits>
#include <type_traits>

#include "geometry/detail/Precision.h"

namespace geometry {
namespace detail {
namespace {

// Four elements of T in one register, and the lane operations the kernels
// need. Lane L of a column is row L.
template <class T>
struct Lanes;

template <>
struct Lanes<float> {
    using V = __m128;
    static V load(const float* p) noexcept { return _mm_loadu_ps(p); }
    static void store(float* p, V v) noexcept { _mm_storeu_ps(p, v); }
    static V splat(float x) noexcept { return _mm_set1_ps(x); }
    static V zero() noexcept { return _mm_setzero_ps(); }
    static V add(V a, V b) noexcept { return _mm_add_ps(a, b); }
    static V mul(V a, V b) noexcept { return _mm_mul_ps(a, b); }
    static V div(V a, V b) noexcept { return _mm_div_ps(a, b); }
    static V bitAnd(V a, V b) noexcept { return _mm_and_ps(a, b); }
    static V bitOr(V a, V b) noexcept { return _mm_or_ps(a, b); }
    static V bitXor(V a, V b) noexcept { return _mm_xor_ps(a, b); }
    static V signFlip(V a) noexcept { return _mm_xor_ps(a, _mm_set1_ps(-0.0f)); }
    static V magnitude(V a) noexcept { return _mm_andnot_ps(_mm_set1_ps(-0.0f), a); }
    // a > b ? a : b and a < b ? a : b: b when either is NaN or both zeros.
    static V largerOr(V a, V b) noexcept { return _mm_max_ps(a, b); }
    static V smallerOr(V a, V b) noexcept { return _mm_min_ps(a, b); }
    static V greater(V a, V b) noexcept { return _mm_cmp_ps(a, b, _CMP_GT_OQ); }
    static V less(V a, V b) noexcept { return _mm_cmp_ps(a, b, _CMP_LT_OQ); }
    static V notBelow(V a, V b) noexcept { return _mm_cmp_ps(a, b, _CMP_GE_OQ); }
    static V equal(V a, V b) noexcept { return _mm_cmp_ps(a, b, _CMP_EQ_OQ); }
    static V bitAndNot(V a, V b) noexcept { return _mm_andnot_ps(a, b); }
    static V allLanes() noexcept { return _mm_castsi128_ps(_mm_set1_epi32(-1)); }
    // The largest of the four lanes, in every lane (no NaN).
    static V largest(V a) noexcept
    {
        a = _mm_max_ps(a, _mm_permute_ps(a, 0x4E));
        return _mm_max_ps(a, _mm_permute_ps(a, 0xB1));
    }
    // mask ? b : a
    static V select(V mask, V a, V b) noexcept { return _mm_blendv_ps(a, b, mask); }
    template <int L>
    static V withLane(V a, V b) noexcept
    {
        return _mm_blend_ps(a, b, 1 << L);
    }
    // What spread takes to copy the one set lane of mask to every lane:
    // the lane's index, found once for the several values spread.
    static __m128i spreader(V mask) noexcept
    {
        __m128i t = _mm_and_si128(_mm_castps_si128(mask), _mm_setr_epi32(0, 1, 2, 3));
        t = _mm_or_si128(t, _mm_shuffle_epi32(t, 0x4E));
        return _mm_or_si128(t, _mm_shuffle_epi32(t, 0xB1));
    }
    static V spread(V a, __m128i index) noexcept { return _mm_permutevar_ps(a, index); }
    static int bits(V mask) noexcept { return _mm_movemask_ps(mask); }
    // Lane j takes lane j + R, counted modulo 4.
    template <int R>
    static V rotate(V a) noexcept
    {
        return _mm_permute_ps(a, R == 1 ? 0x39 : R == 2 ? 0x4E : 0x93);
    }
    // In every lane, the index of the mask among a (1), b (2) and c (3)
    // that holds it, or 0, as permute takes it.
    static V stepOfLane(V a, V b, V c) noexcept
    {
        const V one = _mm_castsi128_ps(_mm_set1_epi32(1));
        const V two = _mm_castsi128_ps(_mm_set1_epi32(2));
        const V three = _mm_castsi128_ps(_mm_set1_epi32(3));
        return _mm_or_ps(_mm_or_ps(_mm_and_ps(a, one), _mm_and_ps(b, two)), _mm_and_ps(c, three));
    }
    // Lane j takes lane index[j] of a.
    static V permute(V a, V index) noexcept { return _mm_permutevar_ps(a, _mm_castps_si128(index)); }
    static bool none(V a) noexcept { return _mm_testz_si128(_mm_castps_si128(a), _mm_castps_si128(a)) != 0; }
    static float first(V a) noexcept { return _mm_cvtss_f32(a); }
    // The sums of lanes 0 to 2 of a[0] then a[1] in lane order, and of b
    // likewise, one beside the other.
    static V pairedSums(const V (&a)[2], const V (&b)[2], float& sumA, float& sumB, V& onesAndDifference) noexcept
    {
        V low = _mm_unpacklo_ps(a[0], b[0]);
        V acc = _mm_add_ps(low, _mm_movehl_ps(low, low));
        acc = _mm_add_ps(acc, _mm_unpackhi_ps(a[0], b[0]));
        low = _mm_unpacklo_ps(a[1], b[1]);
        acc = _mm_add_ps(acc, low);
        acc = _mm_add_ps(acc, _mm_movehl_ps(low, low));
        acc = _mm_add_ps(acc, _mm_unpackhi_ps(a[1], b[1]));
        sumA = _mm_cvtss_f32(acc);
        sumB = _mm_cvtss_f32(_mm_movehdup_ps(acc));
        // sumA + sumB in every lane, as sumA + sumB or sumB + sumA, and
        // sumB - sumA in lane 3 of onesAndDifference, beside three ones.
        const V ab = _mm_permute_ps(acc, 0x44);
        const V ba = _mm_permute_ps(acc, 0x11);
        onesAndDifference = _mm_blend_ps(_mm_set1_ps(1.0F), _mm_sub_ps(ab, ba), 0x8);
        return _mm_add_ps(ab, ba);
    }
    static float last(V a) noexcept { return _mm_cvtss_f32(_mm_permute_ps(a, 0xFF)); }
    // a·b + c of floats, rounded in double, then to float.
    // productPlus(a, b, c) as float's fused multiply-add; the bits where
    // that differs from productPlus are added to wrong.
    static V productPlusGuess(V a, V b, V c, V& wrong) noexcept
    {
        const V fused = _mm_fmadd_ps(a, b, c);
        wrong = _mm_or_ps(wrong, _mm_xor_ps(fused, productPlus(a, b, c)));
        return fused;
    }
    static V productPlus(V a, V b, V c) noexcept
    {
        return _mm256_cvtpd_ps(_mm256_fmadd_pd(_mm256_cvtps_pd(a), _mm256_cvtps_pd(b), _mm256_cvtps_pd(c)));
    }
    static void transpose(V& r0, V& r1, V& r2, V& r3) noexcept { _MM_TRANSPOSE4_PS(r0, r1, r2, r3); }
    static __m256d widen(V a) noexcept { return _mm256_cvtps_pd(a); }
    static V round(__m256d a) noexcept { return _mm256_cvtpd_ps(a); }
    // a·b − c·d with the four factors floats: a·b is exact, so fusing it
    // rounds as the separate operations do.
    static __m256d productDifference(__m256d a, __m256d b, __m256d c, __m256d d) noexcept
    {
        return _mm256_fmsub_pd(a, b, _mm256_mul_pd(c, d));
    }
    static __m256d productPlus(__m256d a, __m256d b, __m256d c) noexcept { return _mm256_fmadd_pd(a, b, c); }
};

template <>
struct Lanes<double> {
    using V = __m256d;
    static V load(const double* p) noexcept { return _mm256_loadu_pd(p); }
    static void store(double* p, V v) noexcept { _mm256_storeu_pd(p, v); }
    static V splat(double x) noexcept { return _mm256_set1_pd(x); }
    static V zero() noexcept { return _mm256_setzero_pd(); }
    static V add(V a, V b) noexcept { return _mm256_add_pd(a, b); }
    static V mul(V a, V b) noexcept { return _mm256_mul_pd(a, b); }
    static V div(V a, V b) noexcept { return _mm256_div_pd(a, b); }
    static V bitAnd(V a, V b) noexcept { return _mm256_and_pd(a, b); }
    static V bitOr(V a, V b) noexcept { return _mm256_or_pd(a, b); }
    static V bitXor(V a, V b) noexcept { return _mm256_xor_pd(a, b); }
    static V signFlip(V a) noexcept { return _mm256_xor_pd(a, _mm256_set1_pd(-0.0)); }
    static V magnitude(V a) noexcept { return _mm256_andnot_pd(_mm256_set1_pd(-0.0), a); }
    static V largerOr(V a, V b) noexcept { return _mm256_max_pd(a, b); }
    static V smallerOr(V a, V b) noexcept { return _mm256_min_pd(a, b); }
    static V greater(V a, V b) noexcept { return _mm256_cmp_pd(a, b, _CMP_GT_OQ); }
    static V less(V a, V b) noexcept { return _mm256_cmp_pd(a, b, _CMP_LT_OQ); }
    static V notBelow(V a, V b) noexcept { return _mm256_cmp_pd(a, b, _CMP_GE_OQ); }
    static V equal(V a, V b) noexcept { return _mm256_cmp_pd(a, b, _CMP_EQ_OQ); }
    static V bitAndNot(V a, V b) noexcept { return _mm256_andnot_pd(a, b); }
    static V allLanes() noexcept { return _mm256_castsi256_pd(_mm256_set1_epi64x(-1)); }
    static V largest(V a) noexcept
    {
        a = _mm256_max_pd(a, _mm256_permute2f128_pd(a, a, 1));
        return _mm256_max_pd(a, _mm256_permute_pd(a, 0x5));
    }
    static V select(V mask, V a, V b) noexcept { return _mm256_blendv_pd(a, b, mask); }
    template <int L>
    static V withLane(V a, V b) noexcept
    {
        return _mm256_blend_pd(a, b, 1 << L);
    }
    // The halves of the 64-bit lanes as float indices: (2p, 2p + 1) in
    // every lane, p the set lane of mask.
    static __m256i spreader(V mask) noexcept
    {
        __m256i t = _mm256_and_si256(_mm256_castpd_si256(mask), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        t = _mm256_or_si256(t, _mm256_permute2x128_si256(t, t, 1));
        return _mm256_or_si256(t, _mm256_shuffle_epi32(t, 0x4E));
    }
    static V spread(V a, __m256i index) noexcept
    {
        return _mm256_castps_pd(_mm256_permutevar8x32_ps(_mm256_castpd_ps(a), index));
    }
    static int bits(V mask) noexcept { return _mm256_movemask_pd(mask); }
    template <int R>
    static V rotate(V a) noexcept
    {
        return R == 2 ? _mm256_permute2f128_pd(a, a, 1) : _mm256_permute4x64_pd(a, R == 1 ? 0x39 : 0x93);
    }
    // The indices permute takes: lane j of index halves as 2s and 2s + 1.
    static V stepOfLane(V a, V b, V c) noexcept
    {
        const V one = _mm256_castsi256_pd(_mm256_set1_epi64x(int64_t(1) << 32));
        const V two = _mm256_castsi256_pd(_mm256_set1_epi64x(int64_t(2) << 32 | 2));
        const V four = _mm256_castsi256_pd(_mm256_set1_epi64x(int64_t(4) << 32 | 4));
        const V six = _mm256_castsi256_pd(_mm256_set1_epi64x(int64_t(6) << 32 | 6));
        return _mm256_or_pd(_mm256_or_pd(one, _mm256_and_pd(a, two)),
                            _mm256_or_pd(_mm256_and_pd(b, four), _mm256_and_pd(c, six)));
    }
    static V permute(V a, V index) noexcept
    {
        return _mm256_castps_pd(_mm256_permutevar8x32_ps(_mm256_castpd_ps(a), _mm256_castpd_si256(index)));
    }
    static bool none(V a) noexcept { return _mm256_testz_si256(_mm256_castpd_si256(a), _mm256_castpd_si256(a)) != 0; }
    static double first(V a) noexcept { return _mm256_cvtsd_f64(a); }
    static V pairedSums(const V (&a)[2], const V (&b)[2], double& sumA, double& sumB, V& onesAndDifference) noexcept
    {
        __m128d acc = _mm_setzero_pd();
        for (int h = 0; h < 2; ++h) {
            const V low = _mm256_unpacklo_pd(a[h], b[h]);
            const __m128d first = _mm256_castpd256_pd128(low);
            acc = h == 0 ? first : _mm_add_pd(acc, first);
            acc = _mm_add_pd(acc, _mm256_castpd256_pd128(_mm256_unpackhi_pd(a[h], b[h])));
            acc = _mm_add_pd(acc, _mm256_extractf128_pd(low, 1));
        }
        sumA = _mm_cvtsd_f64(acc);
        sumB = _mm_cvtsd_f64(_mm_unpackhi_pd(acc, acc));
        const __m128d swapped = _mm_permute_pd(acc, 1);
        const __m128d total = _mm_add_pd(acc, swapped);
        onesAndDifference =
            _mm256_insertf128_pd(splat(1.0), _mm_blend_pd(_mm_set1_pd(1.0), _mm_sub_pd(acc, swapped), 0x2), 1);
        return _mm256_insertf128_pd(_mm256_castpd128_pd256(total), total, 1);
    }
    static double last(V a) noexcept { return _mm_cvtsd_f64(_mm_permute_pd(_mm256_extractf128_pd(a, 1), 1)); }
    // Two roundings, never fused.
    static V productPlus(V a, V b, V c) noexcept { return add(mul(a, b), c); }
    static V productPlusGuess(V a, V b, V c, V&) noexcept { return productPlus(a, b, c); }
    static void transpose(V& r0, V& r1, V& r2, V& r3) noexcept
    {
        const V t0 = _mm256_unpacklo_pd(r0, r1);
        const V t1 = _mm256_unpackhi_pd(r0, r1);
        const V t2 = _mm256_unpacklo_pd(r2, r3);
        const V t3 = _mm256_unpackhi_pd(r2, r3);
        r0 = _mm256_permute2f128_pd(t0, t2, 0x20);
        r1 = _mm256_permute2f128_pd(t1, t3, 0x20);
        r2 = _mm256_permute2f128_pd(t0, t2, 0x31);
        r3 = _mm256_permute2f128_pd(t1, t3, 0x31);
    }
    static __m256d widen(V a) noexcept { return a; }
    static V round(__m256d a) noexcept { return a; }
    static __m256d productDifference(__m256d a, __m256d b, __m256d c, __m256d d) noexcept
    {
        return _mm256_sub_pd(_mm256_mul_pd(a, b), _mm256_mul_pd(c, d));
    }
};

// The row the pivot search would choose, guessed without waiting for the
// divider: lane j beats lane k when h_j·s_k > h_k·s_j, which for exact
// products is the order of the quotients h/s. Lanes outside live must hold
// h = 0 and s = 1, so that every live lane with a finite sum beats them.
// The products are rounded and quotients that differ can round to the same
// value, so this is only a guess (no lane when two products tie), which the
// caller checks against the quotients.
template <class T>
typename Lanes<T>::V guessLargestQuotient(typename Lanes<T>::V h, typename Lanes<T>::V s,
                                          typename Lanes<T>::V live) noexcept
{
    using L = Lanes<T>;
    const typename L::V beats1 = L::greater(L::mul(h, L::template rotate<1>(s)), L::mul(L::template rotate<1>(h), s));
    const typename L::V beats2 = L::greater(L::mul(h, L::template rotate<2>(s)), L::mul(L::template rotate<2>(h), s));
    const typename L::V beats3 = L::greater(L::mul(h, L::template rotate<3>(s)), L::mul(L::template rotate<3>(h), s));
    return L::bitAnd(L::bitAnd(live, beats1), L::bitAnd(beats2, beats3));
}

// One elimination step on the columns c, pivoting in column I among the
// rows in live, which it leaves out of live afterwards. The rows are not
// exchanged: a row's values do not depend on where it stands, so the pivot
// row is updated in its own lane and the caller puts the rows in order at
// the end. Returns the pivot row as a mask: no lane when no row qualifies
// (the matrix is singular; c then holds values of no use, computed without
// trapping). Lanes where the guess and the quotients disagree are set in
// wrong: among them every tie for the largest quotient, where the scalar
// kernel's choice depends on the order of the rows. For float, the update
// is fused, and the lanes where the update through double gives other bits
// are set in wrong too. The caller discards the whole result when wrong has
// any lane.
template <class T, int I>
typename Lanes<T>::V eliminate(typename Lanes<T>::V (&c)[4], typename Lanes<T>::V& live,
                               typename Lanes<T>::V& wrong) noexcept
{
    using L = Lanes<T>;
    using V = typename L::V;
    // Magnitudes by clearing the sign. The scalar rule's x < 0 ? 0 - x : x
    // differs only for -0 and NaN, which it keeps as they are: a -0 adds to
    // a sum that starts at +0 as +0 does and gives a quotient of ±0 that
    // never wins, and a NaN of either sign never wins either.
    const V head = L::magnitude(c[I]);
    // Started now, the reciprocals of every candidate overlap the search.
    const V reciprocal = L::div(L::splat(T(1)), c[I]);
    V win;
    __m128i keyIndex = _mm_setzero_si128();
    if constexpr (I == 3) {
        // One candidate: its quotient |x|/|x| is 1 for 0 < |x| < inf and
        // 0 or NaN otherwise.
        win = L::bitAnd(
            live, L::bitAnd(L::greater(head, L::zero()), L::less(head, L::splat(std::numeric_limits<T>::infinity()))));
    } else if constexpr (std::is_same<T, float>::value) {
        // Float keys, as in the AVX-512 kernel: the head times the
        // approximate reciprocal of the sum (twelve bits), with the lane in
        // the lowest two bits; rows that were pivots keep only the lane. The
        // lane of the largest key wins, and the quotients check it.
        V sum = head;
        for (int k = I + 1; k < 4; ++k) sum = L::add(sum, L::magnitude(c[k]));
        const __m128i lanes = _mm_setr_epi32(0, 1, 2, 3);
        const __m128i key = _mm_or_si128(_mm_and_si128(_mm_castps_si128(_mm_mul_ps(head, _mm_rcp_ps(sum))),
                                                       _mm_and_si128(_mm_castps_si128(live), _mm_set1_epi32(~3))),
                                         lanes);
        __m128i best = _mm_max_epi32(key, _mm_shuffle_epi32(key, 0x4E));
        best = _mm_max_epi32(best, _mm_shuffle_epi32(best, 0xB1));
        win = _mm_castsi128_ps(_mm_cmpeq_epi32(key, best));
        // The key is the spread index itself (its lowest two bits).
        keyIndex = best;
        // The check: among the live rows with a quotient above 0 (which keeps
        // out NaN), the chosen one is one and no other has a quotient as
        // large. A chosen quotient that is 0 or NaN raises the bound above
        // its own.
        const V quotient = L::div(head, sum);
        const V bound =
            _mm_max_ps(_mm_permutevar_ps(quotient, best), _mm_set1_ps(std::numeric_limits<float>::denorm_min()));
        wrong = L::bitOr(wrong, L::bitXor(win, L::bitAnd(live, L::notBelow(quotient, bound))));
    } else {
        // The sums of magnitudes from column I on, left to right; +0 plus
        // the first magnitude is that magnitude, so the sum starts there.
        V sum = head;
        for (int k = I + 1; k < 4; ++k) sum = L::add(sum, L::magnitude(c[k]));
        const V candidate = L::bitAnd(live, L::greater(head, L::zero()));
        win = guessLargestQuotient<T>(L::bitAnd(candidate, head), L::select(candidate, L::splat(T(1)), sum), candidate);
        // The search by quotients, off the path the elimination waits on.
        // A quotient wins only above 0, which also keeps out NaN (a zero or
        // non-finite sum); the rest count as 0.
        const V quotient = L::div(head, sum);
        const V usable = L::bitAnd(live, L::greater(quotient, L::zero()));
        const V ratio = L::bitAnd(usable, quotient);
        wrong = L::bitOr(wrong, L::bitXor(win, L::bitAnd(usable, L::equal(ratio, L::largest(ratio)))));
    }
    // The last step has one row left, known since the step before: the
    // update uses it whether or not it qualifies (when it does not, the
    // matrix is singular and the values are of no use).
    const V pivot = I == 3 ? live : win;
    live = L::bitAndNot(win, live);
    decltype(L::spreader(pivot)) spreader;
    if constexpr (std::is_same<T, float>::value && I < 3) {
        spreader = keyIndex;
    } else {
        spreader = L::spreader(pivot);
    }
    const V pivinv = L::spread(reciprocal, spreader);
    for (int k = 0; k < 4; ++k) {
        if (k == I) continue;
        // Every candidate's scaled pivot row is ready before the choice is
        // made; the choice then only picks one.
        const V scaled = L::spread(L::signFlip(L::mul(c[k], reciprocal)), spreader);
        c[k] = L::select(pivot, L::productPlusGuess(c[I], scaled, c[k], wrong), scaled);
    }
    c[I] = L::select(pivot, L::mul(c[I], pivinv), pivinv);
    return win;
}

template <class T>
bool invertGeneral(const T (&m)[4][4], T (&result)[4][4]) noexcept
{
    using L = Lanes<T>;
    using V = typename L::V;
    V c[4] = {L::load(m[0]), L::load(m[1]), L::load(m[2]), L::load(m[3])};
    L::transpose(c[0], c[1], c[2], c[3]);
    V wrong = L::zero();
    V live = L::allLanes();
    V win[4];
    win[0] = eliminate<T, 0>(c, live, wrong);
    win[1] = eliminate<T, 1>(c, live, wrong);
    win[2] = eliminate<T, 2>(c, live, wrong);
    win[3] = eliminate<T, 3>(c, live, wrong);
    const unsigned p0 = static_cast<unsigned>(L::bits(win[0]));
    const unsigned p1 = static_cast<unsigned>(L::bits(win[1]));
    const unsigned p2 = static_cast<unsigned>(L::bits(win[2]));
    const unsigned p3 = static_cast<unsigned>(L::bits(win[3]));
    // A guess the quotients do not confirm (rows that tie for the pivot,
    // which the scalar kernel settles by their order, included) and updates
    // whose fused result is not the one through double send the matrix to
    // the scalar kernel. Rare, so the branch costs nothing where neither
    // happens. Either makes every later step meaningless, so it is looked at
    // before a step without a pivot.
    if (!L::none(wrong)) return invertGeneralPortable(m, result);
    if ((p0 == 0) | (p1 == 0) | (p2 == 0) | (p3 == 0)) return false;
    // The scalar kernel brings the pivot row of step i up to row i and, at
    // the end, exchanges the columns of the inverse to undo the row
    // exchanges. Here the rows stayed where they were, so the same values
    // stand in the reduced matrix X at other places: row r of the result is
    // row l_r of X, the pivot row of step r, and its column j is column s_j
    // of X, s_j the step whose pivot was row j.
    const V steps = L::stepOfLane(win[1], win[2], win[3]);
    L::transpose(c[0], c[1], c[2], c[3]);
    alignas(32) T rows[4][4];
    for (int k = 0; k < 4; ++k) L::store(rows[k], c[k]);
    const unsigned lane[4] = {static_cast<unsigned>(__builtin_ctz(p0)), static_cast<unsigned>(__builtin_ctz(p1)),
                              static_cast<unsigned>(__builtin_ctz(p2)), static_cast<unsigned>(__builtin_ctz(p3))};
    for (int r = 0; r < 4; ++r) L::store(result[r], L::permute(L::load(rows[lane[r]]), steps));
    return true;
}

// Lane j of permuted<lanes(a, b, c, d)> takes lane a, b, c or d for j = 0 to 3.
constexpr int lanes(int a, int b, int c, int d) { return a | b << 2 | c << 4 | d << 6; }

template <int Imm>
__m256d permuted(__m256d a) noexcept
{
    return _mm256_permute4x64_pd(a, Imm);
}

// A singular block: the result is a copy of m (see InverseKernels).
template <class T>
bool copyOfSingular(const T (&m)[4][4], T (&result)[4][4]) noexcept
{
    using L = Lanes<T>;
    for (int r = 0; r < 4; ++r) L::store(result[r], L::load(m[r]));
    return false;
}

// All in double registers: for float the rows are widened once, so that the
// rearranging costs no conversions (they share one execution port).
template <class T>
bool invertAffine(const T (&m)[4][4], T (&result)[4][4]) noexcept
{
    using L = Lanes<T>;
    using V = typename L::V;
    __m256d w[4] = {L::widen(L::load(m[0])), L::widen(L::load(m[1])), L::widen(L::load(m[2])), L::widen(L::load(m[3]))};
    const __m256d a3 = w[3];

    // The six terms of the block's determinant, three per register, in the
    // order a00·a11·a22, a01·a12·a20, a02·a10·a21 and −a02·a11·a20,
    // −a01·a10·a22, −a00·a12·a21, each rounded to T.
    const __m256d up =
        _mm256_mul_pd(_mm256_mul_pd(w[0], permuted<lanes(1, 2, 0, 3)>(w[1])), permuted<lanes(2, 0, 1, 3)>(w[2]));
    const __m256d down =
        _mm256_mul_pd(_mm256_mul_pd(_mm256_xor_pd(permuted<lanes(2, 1, 0, 3)>(w[0]), _mm256_set1_pd(-0.0)),
                                    permuted<lanes(1, 0, 2, 3)>(w[1])),
                      permuted<lanes(0, 2, 1, 3)>(w[2]));
    const V terms[2] = {L::round(up), L::round(down)};
    // Each term goes to pos when it is not below 0 and to neg otherwise (NaN
    // included), and every term is added to both: max(t, +0) is t or +0 (NaN
    // and -0 give +0, which adds to pos as -0 would, pos never being -0),
    // min(-0, t) is t or -0 (NaN gives t, a zero gives itself, and either
    // zero leaves a zero neg a zero).
    V toPos[2];
    V toNeg[2];
    for (int h = 0; h < 2; ++h) {
        toPos[h] = L::largerOr(terms[h], L::zero());
        toNeg[h] = L::smallerOr(L::splat(T(-0.0)), terms[h]);
    }
    // Both sums start from the first term rather than from 0 plus it. Like
    // the zeros min gives, that can only change the sign of a zero neg,
    // which neither det = pos + neg nor the test below can tell apart (a
    // zero neg is added to or subtracted from pos, and pos zero as well
    // means det = 0 either way). pos runs in lane 0 and neg beside it in
    // lane 1.
    T pos;
    T neg;
    V onesAndDifference;
    const V detInEveryLane = L::pairedSums(toPos, toNeg, pos, neg, onesAndDifference);
    // Divided in every lane, so that no broadcast follows the divider: 1/det
    // in lanes 0 to 2, and in lane 3 the ratio that settles the singularity
    // test for all but nearly singular matrices (see ratioShowsInvertible).
    // The ratio goes on in lane 3 of the rows, which is replaced before they
    // are stored.
    const V quotients = L::div(onesAndDifference, detInEveryLane);
    if (!ratioShowsInvertible(L::last(quotients)) && affineBlockSingular(L::first(detInEveryLane), pos, neg))
        return copyOfSingular(m, result);
    const __m256d dd = L::widen(quotients);

    // Row i of the adjugate from the block's columns rearranged: with
    // x_c = (a1c, a0c, a0c) and y_c = (a2c, a2c, a1c), row 0 is
    // x1·y2 − x2·y1, row 1 is x0·y2 − x2·y0 and row 2 is x0·y1 − x1·y0, with
    // the signs of the cofactors flipped where the adjugate has them.
    Lanes<double>::transpose(w[0], w[1], w[2], w[3]);
    __m256d x[3];
    __m256d y[3];
    for (int c = 0; c < 3; ++c) {
        x[c] = permuted<lanes(1, 0, 0, 3)>(w[c]);
        y[c] = permuted<lanes(2, 2, 1, 3)>(w[c]);
    }
    const __m256d odd = _mm256_setr_pd(0.0, -0.0, 0.0, 0.0);
    const __m256d even = _mm256_setr_pd(-0.0, 0.0, -0.0, 0.0);
    const V row0 = L::round(_mm256_mul_pd(_mm256_xor_pd(L::productDifference(x[1], y[2], x[2], y[1]), odd), dd));
    const V row1 = L::round(_mm256_mul_pd(_mm256_xor_pd(L::productDifference(x[0], y[2], x[2], y[0]), even), dd));
    const V row2 = L::round(_mm256_mul_pd(_mm256_xor_pd(L::productDifference(x[0], y[1], x[1], y[0]), odd), dd));
    // The translation goes through the block as already rounded.
    __m256d t = _mm256_mul_pd(permuted<lanes(0, 0, 0, 0)>(a3), L::widen(row0));
    t = L::productPlus(permuted<lanes(1, 1, 1, 1)>(a3), L::widen(row1), t);
    t = L::productPlus(permuted<lanes(2, 2, 2, 2)>(a3), L::widen(row2), t);
    const V zero = L::zero();
    L::store(result[0], L::template withLane<3>(row0, zero));
    L::store(result[1], L::template withLane<3>(row1, zero));
    L::store(result[2], L::template withLane<3>(row2, zero));
    L::store(result[3], L::template withLane<3>(L::round(_mm256_xor_pd(t, _mm256_set1_pd(-0.0))), L::splat(T(1))));
    return true;
}

} // namespace

const InverseKernels<float>* avx2InverseKernels(float) noexcept
{
    static constexpr InverseKernels<float> kernels = {&invertAffine<float>, &invertGeneral<float>};
    return &kernels;
}

const InverseKernels<double>* avx2InverseKernels(double) noexcept
{
    static constexpr InverseKernels<double> kernels = {&invertAffine<double>, &invertGeneral<double>};
    return &kernels;
}

} // namespace detail
} // namespace geometry

#else

namespace geometry {
namespace detail {

const InverseKernels<float>* avx2InverseKernels(float) noexcept { return nullptr; }
const InverseKernels<double>* avx2InverseKernels(double) noexcept { return nullptr; }

} // namespace detail
} // namespace geometry

#endif
