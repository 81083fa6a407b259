/*
 * Pins how the text tools treat ordinary and odd input: the string builders and their reused
 * buffers, lenient number parsing, byte streams and dumps, bit masks, the INI and table parsers,
 * and the word filters. Support helpers count allocations and capture messages and logs. The file
 * tests enter the scratch folder first, because they read and write by relative name.
 */
#include <gmock/gmock.h>

#include "framework/util/binary_memory_stream.h"
#include "framework/util/bit_flags.h"
#include "framework/util/boxing_gc_util.h"
#include "framework/util/bytes_util.h"
#include "framework/util/ini_data_parser.h"
#include "framework/util/mask_worder.h"
#include "framework/util/runtime_util.h"
#include "framework/util/string_builder.h"
#include "framework/util/string_extend.h"
#include "framework/util/txt_data_parser.h"
#include "platform/device/file.h"
#include "tests/framework/util/shell.h"
#include "tests/support/allocations.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"
#include "tests/support/thrown.h"

namespace Keltrin {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::Pointee;
namespace File = Platform::File;

TEST(StringBuilder, ConcatFormatWritesEachKindOfArgument) {
  // The sign is not counted among the five digits, and {3}, which has no argument, writes 0.
  EXPECT_EQ(StrExt::Format("{0:X4} {1:00000} {2} {3}", 255, -42, "text"), "00FF -00042 text 0");
  EXPECT_EQ(StrExt::Format("{0:.00} {1:.00} {2:.00} {3}", 1.05f, -0.5f, 1.999f, 1.5f),
            "1.05 -0.50 2.00 1.50000");
  EXPECT_EQ(StrExt::Format("{0:.} {1:00.} {2}", 2.5f, -2.5f, INT32_MIN), "3 -03 -2147483648");
  // A double argument writes nothing, and neither does the index 7. A closing brace outside a
  // placeholder is plain text.
  EXPECT_EQ(StrExt::Format("a{{b} [{0}{7}]", 1.5), "a{b} []");
  EXPECT_THROW(StrExt::Format("{0", 1), std::out_of_range);
  EXPECT_THROW(StrExt::Format("a{", 1), std::out_of_range);
  EXPECT_THROW(StrExt::Format("{0}", std::string(51, 'x')), std::length_error);
  // 49 letters and 鱼 make 50 characters in 52 bytes and pass where 51 letters do not, so the limit
  // is not on the bytes of the result.
  EXPECT_NO_THROW(StrExt::Format("{0}鱼", std::string(49, 'x')));
}

TEST(StringBuilder, ViewsFollowTheStorageWithoutAllocating) {
  StringBuilder builder(8);
  // The view spans the whole capacity of 8, with unused places as spaces, and shows text written
  // later without being fetched again.
  const std::string_view view = builder.GetGarbageFreeString();
  EXPECT_EQ(Testing::AllocationsDuring([&] { builder.ConcatFormat("{0:.0}/{1}", 2.25f, 7); }), 0u);
  EXPECT_EQ(view, "2.3/7   ");
  builder.Append(" and more than fits");
  EXPECT_EQ(builder.View(), "2.3/7 and more than fits");
  // The longer text moved the builder to other storage; the old view must stay readable and keeps
  // the old text.
  EXPECT_EQ(view, "2.3/7   ");

  // Writing a longer text first would expose leftovers if the next Format did not blank the shared
  // buffer.
  StringBuilderUtil::Format("{0}", "something longer");
  EXPECT_EQ(StringBuilderUtil::Format("{0}-{1}", 1, 2), "1-2" + std::string(1021, ' '));
  EXPECT_EQ(StringGCUtil::GetString(), std::string(1024, ' '));
}

TEST(Boxing, HoldersAreRewrittenInPlace) {
  const Platform::Payload& first = BoxingGCUtil::GetDouble(1);
  EXPECT_EQ(Testing::AllocationsDuring([] { BoxingGCUtil::GetDouble(2); }), 0u);
  // The earlier reference now reads 2, so a value must be used before the next call for the same
  // type.
  EXPECT_EQ(first.As<double>(), 2);
  Testing::RunFrames();
  EXPECT_FLOAT_EQ(BoxingGCUpdateUtil::GetDeltaTime()[0].As<float>(), Testing::kFrame);
}

TEST(StringExtend, WhatDoesNotParseIsZero) {
  using namespace StringExtend;
  EXPECT_EQ(ToInt(" +600 "), 600);
  EXPECT_EQ(ToInt("-2147483648"), INT32_MIN);
  // Floats accept group commas and exponents; ToInt turns "1,000" into 0.
  EXPECT_EQ(ToFloat("-1,234.5e1"), -12345);
  EXPECT_EQ(ToFloat(".25"), 0.25f);
  for (const char* text : {"12a", "", "-", "1.5", "2147483648", "+-1", "1,000"})
    EXPECT_EQ(ToInt(text), 0) << text;
  // Infinity and overflow also count as unparsable and give 0, not an infinite value.
  for (const char* text : {"abc", "inf", "1e99", "0.5x"}) EXPECT_EQ(ToFloat(text), 0) << text;
  // Out of range gives 0 and does not wrap to 1, unlike the byte dumps, which keep the low bits.
  EXPECT_EQ(ToByte("257"), 0);
  EXPECT_EQ(ToULong("-1"), 0u);
  EXPECT_FALSE(ToBool("True"));
  EXPECT_EQ(ToValueByType("7", "short").As<int16_t>(), 7);
  EXPECT_TRUE(ToValueByType("7", "decimal").IsEmpty());
}

TEST(BinaryMemoryStream, IsLittleEndianAndReadsZerosPastTheEnd) {
  BinaryMemoryStream out;
  out.WriteShort(-2);
  out.WriteFloat(1);
  out.WriteUTF8String("é");
  out.WriteULong((1ull << 63) + 5);
  out.WriteBool(true);
  // One byte more than the 16-bit length prefix can hold. The dump below shows that the refused
  // text left nothing in the stream.
  EXPECT_THROW(out.WriteUTF8String(std::string(65536, 'x')), std::out_of_range);
  const std::string dump = "FE FF 00 00 80 3F 02 00 C3 A9 05 00 00 00 00 00 00 80 01";
  EXPECT_EQ(BytesUtil::GetHexDesc(out.ToArray()), dump);

  BinaryMemoryStream in(BytesUtil::GetBytesByHexDesc(dump));
  EXPECT_EQ(in.ReadShort(), -2);
  EXPECT_EQ(in.ReadFloat(), 1);
  EXPECT_EQ(in.ReadUTF8String(), "é");
  EXPECT_EQ(in.ReadULong(), (1ull << 63) + 5);
  // A stream built over given bytes cannot grow, and one byte is left where a short needs two.
  EXPECT_THROW(in.WriteShort(0), std::length_error);
  // Only 01 remains; the three missing bytes read as zero, which gives 1.
  EXPECT_EQ(in.ReadInt(), 1);
  EXPECT_FALSE(in.ReadBool());
}

TEST(BytesUtil, DecimalDumpsKeepTheLowBitsAndRefuseGaps) {
  EXPECT_EQ(BytesUtil::GetByteDesc(BytesUtil::GetBytesByByteDesc("257 171 255")), "1 171 255");
  EXPECT_THROW(BytesUtil::GetBytesByByteDesc("1  2"), std::invalid_argument);
  EXPECT_THROW(BytesUtil::GetBytesByHexDesc("0G"), std::invalid_argument);
}

TEST(Bits, FlagsMatchAnyBitAndMasksFillFromTheEnd) {
  BitFieldFlags flags{0x3};
  // Passing true takes bits away: 0x3 without 0x5 leaves 0x2.
  EXPECT_EQ(flags.ModifyFlag(true, 0x5), 0x2);
  EXPECT_TRUE(flags.HasFlag(0x6));

  BitMask mask(3);
  // Sets places 1 and 2 of 3, so place 0 alone is still missing.
  mask.SetLast(2, true);
  EXPECT_TRUE(mask.HasTrue() && !mask.IsAllTrue());
  mask.Set(0, true);
  EXPECT_TRUE(mask.IsAllTrue());
  EXPECT_THROW(mask.SetLast(4, true), std::out_of_range);
}

enum class Tide { Low, High };
// The unnamed parameter only selects the overload by enum type. The function stands in the enum's
// own namespace so that argument-dependent lookup can find it.
std::vector<EnumExtend::Member<Tide>> MembersOf(Tide) { return {{Tide::Low, "Low water"}, {Tide::High, {}}}; }

TEST(EnumExtend, TellsAMemberWithoutDescriptionFromNoMember) {
  EXPECT_EQ(EnumExtend::GetEnumDescription(Tide::Low), "Low water");
  EXPECT_EQ(EnumExtend::GetEnumDescription(Tide::High), std::nullopt);
  EXPECT_THROW(EnumExtend::GetEnumDescription(Tide{9}), std::invalid_argument);
}

TEST(IniDataParser, ReadsEditsAndWritesBack) {
  // Only the first '=' splits a line, and section names keep their spaces. "[]" leads back to the
  // nameless section, so z joins a. Of the comment lines before a key the last one stays with it,
  // and a comment with no key after it is dropped.
  IniDataParser ini("a=1\r\n\n[s]\n; lost\n# note\nb = 2=x\nc=3\n[ b ]\n=v\nkey=\n[]\nz=9\n// dangling");
  EXPECT_EQ(ini.Get("s", "b"), "2=x");
  EXPECT_EQ(ini.Get(" b ", "key"), "");
  EXPECT_EQ(ini.Get("b"), std::nullopt);
  EXPECT_EQ(ini.GetString(), "a=1\nz=9\n[ b ]\n=v\nkey=\n[s]\n# note\nb=2=x\nc=3\n");

  ini.Set("s", "b", "4");
  // A key without a value counts as absent for Has but is still written, with its comment.
  ini.Set("s", "k", std::nullopt, "# c");
  ini.Remove("s", "c");
  ini.ClearSection(" b ");
  ini.ClearSection();
  EXPECT_FALSE(ini.Has("s", "k"));
  EXPECT_EQ(ini.GetString(), "[s]\n# note\nb=4\n# c\nk=\n");

  EXPECT_THAT(Testing::MessageThrownBy([&] { ini.InitFormString("kept=1\n\nx"); }),
              testing::StartsWith("initialize is error : 3 行填写错误, 注释"));
  // The failed load has already replaced the earlier data and keeps the entries before the bad
  // line.
  EXPECT_EQ(ini.GetString(), "kept=1\n");
}

TEST(IniDataParser, CreatesAMissingFileAndSkipsAByteOrderMark) {
  Testing::EnterScratchFolder();
  IniDataParser ini;
  ini.InitFormFile("new.ini", EncodeConst::UTF8);
  EXPECT_TRUE(ini.GetData().empty());
  EXPECT_TRUE(File::Exists("new.ini"));
  File::Write("new.ini", "\uFEFF[s]\na=1");
  ini.InitFormFile("new.ini", EncodeConst::UTF8);
  EXPECT_EQ(ini.Get("s", "a"), "1");
}

TEST(TxtDataParser, EveryLineIsARecordAndKeysMayNotRepeat) {
  Testing::EnterScratchFolder();
  // CRLF, CR and LF each end a line, so "\r\r" leaves an empty record, while the final newline
  // adds none.
  File::Write("table", "\uFEFF k=x=y \r\nalone\r\rlast=\n");
  const TxtDataParser table("table");
  EXPECT_THAT(std::vector(table.begin(), table.end()), ElementsAre("k=x=y", "alone", "", "last="));
  EXPECT_THAT(table.GetValue("k"), Pointee(ElementsAre("x", "y")));
  EXPECT_THAT(table.GetValue("alone"), Pointee(testing::IsEmpty()));
  EXPECT_EQ(table.GetValue("x"), nullptr);

  Testing::LogCapture log;
  // The two empty lines are records with the same empty key, which counts as a repeat.
  File::Write("table", "a\n\n\n");
  EXPECT_THROW(TxtDataParser("table"), std::invalid_argument);
  EXPECT_THROW(TxtDataParser("missing"), std::system_error);
  EXPECT_EQ(log.errors.size(), 2u);
}

TEST(SplitUtil, ReadsBracketedCells) {
  EXPECT_THAT(SplitUtil::SplitOneArray("[1, 2,3]"), ElementsAre("1", "2", "3"));
  // The nested form adds a leading list with one empty cell, and an empty last cell to inner lists
  // other than the final one.
  EXPECT_THAT(SplitUtil::SplitTwoArray("[[1,2],[3,4]]"),
              ElementsAre(ElementsAre(""), ElementsAre("1", "2", ""), ElementsAre("3", "4")));
  EXPECT_THAT(SplitUtil::SplitDictionary("{b,1,x}{a, 2}"), ElementsAre(Pair("b", "1"), Pair("a", "2")));
  EXPECT_THROW(SplitUtil::SplitDictionary("{a}"), std::invalid_argument);
  EXPECT_THROW(SplitUtil::SplitDictionary("{a,1}{a,2}"), std::invalid_argument);
  EXPECT_FALSE(TextUtil::IsIllegalText("Abc123"));
  EXPECT_TRUE(TextUtil::IsIllegalText("ab{"));
}

TEST(WordFilters, MaskByTheirOwnRules) {
  // byList is what MaskWorder must return and byTree what DFAMaskWorder must; they differ where
  // the matching rules do.
  struct Case {
    std::vector<std::string> words;
    std::string text, byList, byTree;
  };
  // With "abc" and "ab" the list masks the longer word, while the tree stops at the shorter. The
  // list trims its words, so " x" matches "x" and " " is dropped; the tree matches the space
  // itself. Asterisks count 16-bit units, so 坏🐟 gives three.
  const Case cases[] = {{{"bad", "ugly", ""}, "a bad day", "a *** day", "a *** day"},
                        {{"bad"}, "BAD", "BAD", "BAD"},
                        {{"bad"}, "", "", ""},
                        {{"ab"}, "aab", "a**", "a**"},
                        {{"abc", "ab"}, "abc", "***", "**c"},
                        {{"abc", "b"}, "ab", "a*", "a*"},
                        {{" ", " x"}, "x y", "* y", "x*y"},
                        {{"坏🐟"}, "好坏🐟", "好***", "好***"}};
  for (const Case& c : cases) {
    EXPECT_EQ(MaskWorder(c.words).Replace(c.text), c.byList);
    // The two Search methods answer opposite questions: this one is true when nothing needs
    // masking, the tree's when something does.
    EXPECT_EQ(MaskWorder(c.words).Search(c.text), c.byList == c.text);
    EXPECT_EQ(DFAMaskWorder(c.words).Replace(c.text), c.byTree);
    EXPECT_EQ(DFAMaskWorder(c.words).Search(c.text), c.byTree != c.text);
  }
}

}  // namespace
}  // namespace Keltrin
