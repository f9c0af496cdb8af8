// Words, quoted texts, comparisons, bounded buffers, numbers from text and info strings.
#include "game/core/info_string.h"
#include "game/core/text.h"
#include "tests/support/scene.h"

namespace {

using Text = Scene;

std::vector<std::string> tokens_of(const std::string& text)
{
    std::vector<std::string> tokens;
    const char* position = text.c_str();
    // COM_Parse moves position on and sets it to null when no token is left. The loop has to test
    // position, since an empty token can be a real one, from an empty pair of quotes.
    for (const char* token = COM_Parse(position); position; token = COM_Parse(position))
        tokens.emplace_back(token);
    return tokens;
}

TEST_F(Text, IsCutIntoWordsAndQuotedTexts)
{
    // A token holds at most 127 characters: a longer bare word comes out empty, while a longer
    // quoted text is cut. An unclosed quote runs to the end of the text, and a byte above 127
    // stays part of its word.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"// note\n\"a b\" c\t\"\" // end", {"a b", "c", ""}},
        {"x \"never closed", {"x", "never closed"}},
        {"caf\xe9 au", {"caf\xe9", "au"}},
        {std::string(127, 'w') + " " + std::string(128, 'w') + " z", {std::string(127, 'w'), "", "z"}},
        {'"' + std::string(200, 'q') + "\" z", {std::string(127, 'q'), "z"}},
    };
    for (const auto& [text, tokens] : cases)
        EXPECT_EQ(tokens_of(text), tokens);
}

TEST_F(Text, ComparesWithoutCase)
{
    EXPECT_EQ(Q_strncasecmp("abc", "ABD", 2), 0);
    EXPECT_EQ(Q_strncasecmp("abc", "ABD", 3), -1);
    EXPECT_EQ(Q_strcasecmp("abc", "ABCD"), -1);
    EXPECT_GT(Q_stricmp("b", "A"), 0);
    // Letters fold to lower case, so the marks between the two alphabets sort below every letter.
    const std::pair<const char*, const char*> ascending[] = {
        {"_", "a"}, {"_", "A"}, {"x[", "XA"}, {"B", "b_"}};
    // The underscore is 95, below a at 97 but above A at 65, so folding to upper case would turn
    // the order round.
    for (const auto& [low, high] : ascending) {
        EXPECT_LT(Q_stricmp(low, high), 0) << low << " " << high;
        EXPECT_GT(Q_stricmp(high, low), 0) << low << " " << high;
    }
    EXPECT_TRUE(same_name("Door", "dOOR"));
    EXPECT_FALSE(same_name("Door", "doo"));
    EXPECT_FALSE(same_name("Doo", "door"));
    EXPECT_FALSE(same_name(nullptr, ""));
}

TEST_F(Text, NeverOutgrowsItsBuffer)
{
    start();
    char small[8];
    // Seven characters and the terminator fill the buffer; the message still gives the full
    // length, 12.
    Com_sprintf(small, "%s", "twelve chars");
    EXPECT_STREQ(small, "twelve ");
    EXPECT_TRUE(contains(console(), "Com_sprintf: overflow of 12 in 8\n"));

    // A text may be formatted from the buffer that it goes into.
    char own[8] = "abc";
    Com_sprintf(own, "<%s>", own);
    EXPECT_STREQ(own, "<abc>");
    Com_sprintf(own, "%s%s", own, own);
    EXPECT_STREQ(own, "<abc><a");
    EXPECT_TRUE(contains(console(), "Com_sprintf: overflow of 10 in 8\n"));

    TextBuilder<6> pieces;
    EXPECT_TRUE(pieces.append("%d", 1234));
    // 1234 and abc would make 7 characters, so the piece is refused whole, where Com_sprintf would
    // cut it, and ab still fits afterwards.
    EXPECT_FALSE(pieces.append("abc"));
    EXPECT_TRUE(pieces.append("ab"));
    EXPECT_STREQ(pieces.c_str(), "1234ab");
}

TEST_F(Text, WildNumbersBecomeUsableOnes)
{
    EXPECT_EQ(parse_int(" -12.9x"), -12);
    EXPECT_EQ(parse_int("99999999999999999999"), 2147483647);
    EXPECT_EQ(parse_float("nan"), 0);
    // Infinity is held to 1e9, and the missing third number counts as 0.
    EXPECT_EQ(parse_vector("1.5 -inf"), (Vec3{1.5F, -1e9F, 0}));
}

TEST_F(Text, InfoStringsHoldKeysAndValues)
{
    char info[MAX_INFO_STRING] = R"(\name\X\skin\male/grunt\hand\2)";
    EXPECT_STREQ(Info_ValueForKey(info, "skin"), "male/grunt");
    EXPECT_STREQ(Info_ValueForKey(info, "Skin"), "");
    EXPECT_STREQ(Info_ValueForKey(info, "X"), "");

    // Byte 1 is dropped and 0xC2 loses its top bit, which leaves 0x42, the letter B. The old pair
    // is taken out and the new one goes to the end, so name now follows hand.
    Info_SetValueForKey(info, "name", "A\x01\xc2z");
    Info_SetValueForKey(info, "skin", "");
    EXPECT_STREQ(info, R"(\hand\2\name\ABz)");
    EXPECT_FALSE(Info_Validate(R"(\name\a;quit)"));
}

TEST_F(Text, ARefusedInfoPairChangesNothing)
{
    start();
    const std::string nearly_full = "\\name\\X\\pad\\" + std::string(497, 'p'); // 509 characters
    const std::array<std::string, 3> cases[] = {
        {"name", "a\\b", "Can't use keys or values with a \\\n"},
        {"a;b", "c", "Can't use keys or values with a semicolon\n"},
        {"name", "a\"b", "Can't use keys or values with a \"\n"},
        {"name", std::string(64, 'v'), "Keys and values must be < 64 characters.\n"},
        {"name", "four", "Info string length exceeded\n"},
    };
    char info[MAX_INFO_STRING];
    copy_text(info, nearly_full);
    for (const auto& [key, value, complaint] : cases) {
        clear_records();
        Info_SetValueForKey(info, key, value);
        EXPECT_EQ(console(), complaint);
        // A refused pair must leave the old value in place as well, so nothing may be removed
        // before the checks have passed.
        EXPECT_EQ(info, nearly_full);
    }

    // The length counts the old pair as gone: 509 - 7 + 9 = 511 fits, while the value four would
    // have made 512.
    Info_SetValueForKey(info, "name", "one");
    EXPECT_EQ(std::string_view(info).size(), 511U);
}

} // namespace
