/*
 * Tests the number helpers: half-even rounding to integers with saturation at ±2^62, truncating
 * division, formatting and parsing at 15 significant digits in the default Qt locale, and
 * conversion between millimetres and editor pixels. Randomized tests compare formatNumber against
 * std::to_chars, which writes what printf would write but without the C library's locale. The
 * NumberFormat fixture sets the C locale so that '.' is the separator, then restores the system
 * locale afterwards.
 */
#include "document/numbers.h"
#include "document/units.h"

#include "qstring_printer.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>
#include <random>
#include <string>

using namespace tesmo;

TEST(Numbers, RoundsHalvesToEven)
{
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    // 0.49999999999999994 lies just below one half and must give 0, and 4503599627370495.5 is the
    // tie 2^52 - 0.5, which goes to the even 2^52.
    const struct {
        double value;
        qint64 rounded;
    } cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {71.25, 71},
        {2.4999, 2},
        {2.5001, 3},
        {-7.6, -8},
        {0.49999999999999994, 0},
        {4503599627370495.5, 4503599627370496},
        {1e17, 100000000000000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
}

TEST(Numbers, RoundingSaturatesBeyondTwoToTheSixtyTwoAndTakesNanAsZero)
{
    // Results are clamped to ±2^62, infinities included, and NaN gives 0; mmtop passes the same
    // clamp through for huge millimetre values.
    const qint64 limit = qint64(1) << 62;
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        qint64 rounded;
    } cases[] = {
        {4611686018427387904.0, limit},        // 2^62
        {4611686018427386880.0, limit - 1024}, // the double just below
        {9223372036854775808.0, limit},        // 2^63
        {1e308, limit},
        {-1e308, -limit},
        {infinity, limit},
        {-infinity, -limit},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
    EXPECT_EQ(mmtop(2800, 1e308, 40), limit);
    EXPECT_EQ(mmtop(2800, -1e308, 40), -limit);
}

TEST(Numbers, IntegerDivisionTruncatesAndRemainderTakesDividendSign)
{
    // idiv truncates toward zero (-7 / 2 gives -3), and imod takes the dividend's sign: -7 mod 2
    // gives -1, 7 mod -2 gives 1, -250 mod 100 gives -50.
    EXPECT_EQ(idiv(7, 2), 3);
    EXPECT_EQ(idiv(-7, 2), -3);
    EXPECT_EQ(imod(-7, 2), -1);
    EXPECT_EQ(imod(7, -2), 1);
    EXPECT_EQ(imod(-250, 100), -50);
}

class NumberFormat : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(NumberFormat, WritesGeneralFormat)
{
    // Fifteen significant digits with no trailing zeros and an uppercase E. The exponent form
    // starts at 1E15 and below 0.00001: 0.00001 is written in full, but 0.000001 becomes 1E-6.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {19.0, "19"},
        {0.1, "0.1"},
        {-12.0, "-12"},
        {0.45, "0.45"},
        {1.0 / 3.0, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E15"},
        {0.0001, "0.0001"},
        {0.00001, "0.00001"},
        {0.000001, "1E-6"},
        {0.3 - 0.1, "0.2"}, // 15 significant digits hide the binary noise
        {1000.0, "1000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.value), QString::fromLatin1(c.text)) << c.value;
}

TEST_F(NumberFormat, ReadsBackWhatItWrites)
{
    // What formatNumber writes, parseNumber reads back to the same double that QLocale::c() does.
    for (double value : {0.0, 0.1, -0.35, 19.0, 2.0 / 3.0, 1e-7, 4.5e20, -123.456})
        EXPECT_DOUBLE_EQ(*parseNumber(formatNumber(value)), QLocale::c().toDouble(formatNumber(value)));
}

// The 15 digits are those that printf rounds to, across the whole range.
TEST_F(NumberFormat, KeepsTheDigitsThatPrintfRoundsTo)
{
    // A fixed seed keeps the 20000 values the same on every run. Raw bit patterns cover the whole
    // double range; infinities and NaNs are skipped.
    std::mt19937_64 random(15);
    for (int i = 0; i < 20000; ++i) {
        double value = std::bit_cast<double>(random());
        if (!std::isfinite(value))
            continue;
        if (i % 2 == 1) // mostly the sizes that designs hold
            value = std::ldexp(std::fmod(value, 1.0), int(random() % 80) - 40);
        // What printf's %.14e writes, without the C library's locale.
        char printed[40] = {};
        // Precision 14 in scientific form gives 15 significant digits, like %.14e. The zeroed
        // buffer and the end one short of its size keep the text terminated.
        std::to_chars(printed, printed + sizeof printed - 1, value, std::chars_format::scientific, 14);
        // Values are compared after reading them back, not as text, since the exponent's spelling
        // differs from printf's.
        EXPECT_EQ(QLocale::c().toDouble(formatNumber(value)), QLocale::c().toDouble(QString::fromLatin1(printed)))
            << printed;
    }
}

// Short decimals, as designs hold them, give the same text as printf's
// 15 digits wherever printf writes them without an exponent.
TEST_F(NumberFormat, ShortDecimalsAreWrittenAsPrintfWritesThem)
{
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        const int places = int(random() % 9);
        // Even passes draw integers within ±100000, odd ones within ±10^17, and each is divided by
        // 10 to the power 0 to 8.
        const qint64 range = i % 2 == 0 ? 100000 : 100000000000000000; // mostly a few digits
        const double value = double(qint64(random() % quint64(2 * range)) - range) / std::pow(10.0, places);
        // Values that %.15g would write with an exponent are skipped: nonzero ones below 1e-4 and
        // any of 1e15 or more.
        if ((value != 0 && std::abs(value) < 1e-4) || std::abs(value) >= 1e15)
            continue;
        // What printf's %.15g writes, without the C library's locale.
        char printed[40] = {};
        std::to_chars(printed, printed + sizeof printed - 1, value, std::chars_format::general, 15);
        EXPECT_EQ(formatNumber(value), QString::fromLatin1(printed)) << printed;
    }
}

TEST_F(NumberFormat, RefusesWhatIsNotANumber)
{
    // Empty or blank text, a lone sign, trailing junk, doubled points and a bare exponent are
    // refused; surrounding spaces are accepted, as is an exponent.
    for (const char* text : {"", " ", "-", "abc", "1,5x", "1..2", "e5", "--1"})
        EXPECT_FALSE(parseNumber(QString::fromLatin1(text)).has_value()) << text;
    EXPECT_DOUBLE_EQ(*parseNumber(QStringLiteral(" 2.5 ")), 2.5);
    EXPECT_DOUBLE_EQ(*parseNumber(QStringLiteral("1e3")), 1000.0);
}

TEST(NumberFormatLocale, UsesTheLocaleDecimalSeparator)
{
    // With a Russian default, formatting writes a comma, and parsing accepts either a comma or a
    // point.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    EXPECT_EQ(formatNumber(0.45), QStringLiteral("0,45"));
    EXPECT_DOUBLE_EQ(*parseNumber(QStringLiteral("0,45")), 0.45);
    EXPECT_DOUBLE_EQ(*parseNumber(QStringLiteral("0.45")), 0.45);
    QLocale::setDefault(QLocale::system());
}

// The C library's own locale, which a desktop sets from the environment,
// has no say in what a number is.
TEST(NumberFormatLocale, ReadsEitherSeparatorWhateverTheCLibraryLocale)
{
    // The C library's numeric locale is saved here and restored at the end.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    for (const char* name : {"C", "ru_RU.UTF-8"}) {
        // A locale that is not installed counts as a failure rather than a skip.
        if (std::setlocale(LC_NUMERIC, name) == nullptr) {
            ADD_FAILURE() << name << " is not installed";
            continue;
        }
        const struct {
            const char* text;
            double value;
        } cases[] = {{"0,4", 0.4}, {"0.4", 0.4}, {"17,5", 17.5}, {"-1,5E2", -150}, {"+2.25", 2.25}, {"5", 5}};
        for (const auto& c : cases) {
            const std::optional<double> read = parseNumber(QString::fromLatin1(c.text));
            ASSERT_TRUE(read.has_value()) << name << ": " << c.text;
            EXPECT_EQ(*read, c.value) << name << ": " << c.text;
        }
        // Mixed separators, doubled signs, an overflowing 1e999, inf, nan and hexadecimal are all
        // refused.
        for (const char* text : {"1,2.3", "+-1", "++1", "1e999", "inf", "nan", "0x10"})
            EXPECT_FALSE(parseNumber(QString::fromLatin1(text)).has_value()) << name << ": " << text;
    }
    std::setlocale(LC_NUMERIC, before.c_str());
}

TEST(Units, MillimetresToPixelsRoundHalvesToEven)
{
    // Worked numbers: 150 × 19 / 40 = 71.25 gives 71, and 5 × 20 / 40 = 2.5 gives 2, the tie going
    // to even.
    EXPECT_EQ(mmtop(150, 19.0, 40), 71); // 71.25
    EXPECT_EQ(mmtop(5, 20.0, 40), 2);    // 2.5
    EXPECT_EQ(mmtop(7, 20.0, 40), 4);    // 3.5
    EXPECT_EQ(mmtop(1000, 0.4, 40), 10);
    EXPECT_EQ(mmtop(150, -19.0, 40), -71);
}

TEST(Units, EditorPixelsToMillimetres)
{
    // Editor pixels times the seal size over 150: 75 × 40 / 150 = 20 mm and 30 × 40 / 150 = 8 mm.
    EXPECT_DOUBLE_EQ(ptomm(75, 40), 20.0);
    EXPECT_DOUBLE_EQ(ptomm(-75, 40), -20.0);
    EXPECT_DOUBLE_EQ(ptomm(30, 40), 8.0);
    EXPECT_DOUBLE_EQ(ptomm(1, 200), 200.0 / 150.0);
}
