/*
 * Checks by expected outputs the host's text helpers: splitting, numbers to text and back,
 * printf-style formatting whose oversized widths and precisions are left unconverted and logged
 * through QxRecorder, substrings with negative positions and replacement. It also checks
 * CQxMath3D's epsilon comparisons and rounding.
 */
#include <gtest/gtest.h>

#include "qx/core/CQxMath3D.h"
#include "qx/core/QxString.h"
#include "qx/diag/QxRecorder.h"
#include "qx/files/QxFormat.h"

namespace {

TEST(QxString, SplitKeepsEmptyFieldsAndGivesNothingForEmptyText) {
  CQxVectorString parts;
  // Four separators give five fields: the empty one between "##" and the empty trailing one both
  // count.
  EXPECT_EQ(SplitString("A1#2##-1#", "#", parts, false), 5);
  EXPECT_EQ(parts.items(), (std::vector<std::string>{"A1", "2", "", "-1", ""}));
  // The earlier five fields are gone, so the call clears parts before filling it, and empty text
  // yields zero fields rather than one empty field.
  EXPECT_EQ(SplitString("", "#", parts, false), 0);
  EXPECT_TRUE(parts.empty());
}

TEST(QxString, NumbersToTextAndBack) {
  struct Case {
    double value;
    const char* text;
  };
  // Each value must come back exactly through atof_QX. -0.0 is written without a sign, and 1/3
  // needs all 16 digits to round-trip.
  for (const Case& c : {Case{2000, "2000"}, Case{12.5, "12.5"}, Case{-0.0, "0"}, Case{0.1, "0.1"},
                        Case{1.0 / 3.0, "0.3333333333333333"}}) {
    EXPECT_EQ(Qx2String(c.value), c.text);
    EXPECT_EQ(atof_QX(Qx2String(c.value)), c.value);
  }
  // Both readers take a leading integer and ignore what follows; atol_QX gives 0 when none leads,
  // QXParseLong the fallback 7.
  EXPECT_EQ(atol_QX("12abc"), 12);
  EXPECT_EQ(atol_QX("abc"), 0);
  EXPECT_EQ(QXParseLong("3 doors", 7), 3);
  EXPECT_EQ(QXParseLong("-2", 7), -2);
  EXPECT_EQ(QXParseLong("x", 7), 7);
  EXPECT_EQ(QXParseLong("", 7), 7);
  EXPECT_EQ(atof_QX(" 2.5mm"), 2.5);
}

TEST(QxString, FormatTakesAnyNumberWidthSafely) {
  // 4000100000 is outside 32-bit range, yet %d prints it whole from a long.
  EXPECT_EQ(Qx2StringFormat("Key = %d", 4000100000L), "Key = 4000100000");
  EXPECT_EQ(Qx2StringFormat("%05d", 42L), "00042");
  EXPECT_EQ(Qx2StringFormat("%.2f mm", 12.345), "12.35 mm");
  // A double handed to %d is truncated, 35.7 to 35, and %% yields one percent sign.
  EXPECT_EQ(Qx2StringFormat("%d%%", 35.7), "35%");
  EXPECT_EQ(Qx2StringFormat("[%s]", std::string("x")), "[x]");
}

TEST(QxString, FormatWidthsAndPrecisionsFromDataAreBounded) {
  // A format from product data may ask for any width: beyond 64 the conversion is written as it stands and logged.
  const struct {
    const char* format;
    std::string text;
    bool logged;
  } cases[] = {
      {"%999999999s Grad", "%999999999s Grad", true},
      {"%.999999999f Grad", "%.999999999f Grad", true},
      {"%065d|", "%065d|", true},
      {"%1.65e", "%1.65e", true},
      {"%1-2d", "%1-2d", true},  // flags after the width: not a conversion to hand on
      {"%64s|", std::string(60, ' ') + "80.9|", false},
      {"%-8.3f|", "80.900  |", false},
      {"%00000000000000000000000005d", "00080", false},  // zeros are flags, not width
      {"%.64s", "80.9", false},
  };
  for (const auto& c : cases) {
    // The reset makes the log line count below belong to this one format alone.
    QxRecorder::Get().Reset();
    EXPECT_EQ(Qx2StringFormat(c.format, 80.9), c.text) << c.format;
    ASSERT_EQ(QxRecorder::Get().LogLines().size(), c.logged ? 1u : 0u) << c.format;
    if (c.logged) {
      EXPECT_NE(QxRecorder::Get().LogLines()[0].find("beyond 64"), std::string::npos);
    }
  }
  // The formatter of log and message texts takes each conversion through the same bound.
  QxRecorder::Get().Reset();
  // The width 2147483647 exceeds 64, so only that conversion stays as text while %s is still
  // filled.
  EXPECT_EQ(QxFormat("%s: %2147483647d mm", "Breite", 600L), "Breite: %2147483647d mm");
  EXPECT_EQ(QxRecorder::Get().LogLines().size(), 1u);
  QxRecorder::Get().Reset();
}

TEST(QxString, SubstringAndReplaceStayInsideTheText) {
  // A length past the end stops at the end, 0 means the rest, and a negative length drops that
  // many characters from the end, so "12345" with -3 gives "12". On "12" nothing is left, giving
  // "".
  EXPECT_EQ(QXSubstr("12345", 3, 10), "45");
  EXPECT_EQ(QXSubstr("12345", 2, 0), "345");
  EXPECT_EQ(QXSubstr("12345", 0, -3), "12");
  EXPECT_EQ(QXSubstr("12", 0, -3), "");
  // A start past the end returns the given fallback "x"; a negative start counts from the end, so
  // -3 on "12345" with two characters gives "34".
  EXPECT_EQ(QXSubstr("123", 5, 2, "x"), "x");
  EXPECT_EQ(QXSubstr("GRIFF_A_", -1, 1), "_");
  EXPECT_EQ(QXSubstr("12345", -3, 2), "34");
  EXPECT_EQ(QXSubstr("12", -3, 1, "x"), "x");
  EXPECT_EQ(QXReplaceStringParts("a.b.c", ".", "::"), "a::b::c");
  // An empty pattern leaves the text as it is instead of matching everywhere.
  EXPECT_EQ(QXReplaceStringParts("abc", "", "x"), "abc");
  EXPECT_EQ(CWyString::MakeUpper("kvt1"), "KVT1");
}

TEST(CQxMath3D, EpsilonComparisonsAndRounding) {
  // The 0.0005 difference passes EpsilonMed and 0.01 does not. Lesser treats 1.0005 as equal to
  // 1.0, and RoundDown goes toward minus infinity, so -0.5 gives -1.
  EXPECT_TRUE(CQxMath3D::Equal(32.0, 31.9995, CQxMath3D::EpsilonMed));
  EXPECT_FALSE(CQxMath3D::Equal(32.0, 31.99, CQxMath3D::EpsilonMed));
  EXPECT_TRUE(CQxMath3D::Lesser(1.0, 1.5));
  EXPECT_FALSE(CQxMath3D::Lesser(1.0, 1.0005));
  EXPECT_TRUE(CQxMath3D::LesserOrEqual(1.0005, 1.0));
  EXPECT_EQ(CQxMath3D::RoundDown(12.9), 12.0);
  EXPECT_EQ(CQxMath3D::RoundDown(-0.5), -1.0);
  // 12.5 lies halfway between the multiples 10 and 15 of the raster 5 and goes up to 15.
  EXPECT_EQ(CQxMath3D::RoundRaster(12.5, 5.0), 15.0);
  EXPECT_NEAR(CQxMath3D::Angle({1, 0, 0}, {0, 1, 0}), 90.0, 1e-12);
}

}  // namespace
