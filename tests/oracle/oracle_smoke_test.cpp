// The oracle itself: MPFR's correctly rounded results for a few arguments
// whose values are known exactly.
#include <gtest/gtest.h>
#include <mpfr.h>

namespace {

double mpfrRounded(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), double x)
{
    mpfr_t m;
    mpfr_init2(m, 53);
    mpfr_set_d(m, x, MPFR_RNDN);
    f(m, m, MPFR_RNDN);
    const double r = mpfr_get_d(m, MPFR_RNDN);
    mpfr_clear(m);
    return r;
}

TEST(Oracle, KnownValues)
{
    EXPECT_EQ(mpfrRounded(mpfr_sin, 0.0), 0.0);
    EXPECT_EQ(mpfrRounded(mpfr_cos, 0.0), 1.0);
    EXPECT_EQ(mpfrRounded(mpfr_acos, 1.0), 0.0);
    EXPECT_EQ(mpfrRounded(mpfr_acos, -1.0), 3.141592653589793);
}

} // namespace
