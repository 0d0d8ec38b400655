#include <gtest/gtest.h>

#include <string>

#include "platform/text/OutsideText.h"

TEST(OutsideText, QuotesAtMostEightyBytesNeverCuttingACharacter) {
    const std::string eighty(80, 'a');
    struct Case {
        std::string text, quoted;
    };
    for (const Case& c : {
             Case{eighty, eighty},                                   // at the limit: whole
             Case{eighty + "b", eighty + "..."},                     // one past: cut
             Case{std::string(79, 'a') + "\xc3\xa9", std::string(79, 'a') + "..."},  // "é" across the limit
             Case{std::string(78, 'a') + "\xc3\xa9", std::string(78, 'a') + "\xc3\xa9"},  // "é" ends at the limit
             Case{std::string(78, 'a') + "\xe2\x82\xac", std::string(78, 'a') + "..."},  // "€" across the limit
             Case{std::string(77, 'a') + "\xf0\x9f\x9a\x97" + "z", std::string(77, 'a') + "..."},
             Case{std::string(77, 'a') + "\xe2\x82\xac" + "z", std::string(77, 'a') + "\xe2\x82\xac" + "..."},  // "€" ends at the limit
             Case{std::string(76, 'a') + "\xf0\x9f\x9a\x97" + "z", std::string(76, 'a') + "\xf0\x9f\x9a\x97" + "..."},
             Case{std::string(40, 'a') + "\xc3\xa9\xc3\xa9\xc3\xa9" + std::string(40, 'b'),
                  std::string(40, 'a') + "\xc3\xa9\xc3\xa9\xc3\xa9" + std::string(34, 'b') + "..."},
             Case{std::string(200, '\x80'), ""},  // stray bytes: each escaped, still cut (below)
             Case{"", ""},
         }) {
        std::string expected = c.quoted;
        if (c.text[0] == '\x80') {
            expected.clear();
            for (int i = 0; i < 77; ++i) expected += "\\x80";  // the cut goes back at most 3 bytes
            expected += "...";
        }
        EXPECT_EQ(text::Quoted(c.text), expected) << c.text.size();
    }
}

TEST(OutsideText, EscapesControlCharactersAndBytesThatAreNotUtf8) {
    EXPECT_EQ(text::Quoted("a\nb\tc\rd\x1b[31m\x7f"), "a\\nb\\tc\\rd\\x1b[31m\\x7f");
    EXPECT_EQ(text::Quoted("caf\xc3\xa9 \xff\xc0\xaf \xed\xa0\x80"), "caf\xc3\xa9 \\xff\\xc0\\xaf \\xed\\xa0\\x80");
    // An escape counts as the one byte of outside text it stands for: 80 newlines are all quoted.
    EXPECT_EQ(text::Quoted(std::string(80, '\n')).size(), 160u);
}

TEST(OutsideText, JsonStringsAreValidUtf8AndSayWhenBytesWereReplaced) {
    struct Case {
        std::string text, json;
        bool replaced;
    };
    for (const Case& c : {
             Case{"plain", "\"plain\"", false},
             Case{"say \"hi\" \\", "\"say \\\"hi\\\" \\\\\"", false},
             Case{"line\nend\x01", "\"line\\u000aend\\u0001\"", false},
             Case{"caf\xc3\xa9 \xf0\x9f\x9a\x97", "\"caf\xc3\xa9 \xf0\x9f\x9a\x97\"", false},
             Case{"tex\xff.png", "\"tex\\ufffd.png\"", true},
             Case{"\xc3", "\"\\ufffd\"", true},                      // a character cut short
             Case{"\xe0\x80\x80", "\"\\ufffd\\ufffd\\ufffd\"", true},  // an overlong form
             Case{"\xf4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\"", true},  // past U+10FFFF
         }) {
        bool replaced = false;
        EXPECT_EQ(text::JsonString(c.text, &replaced), c.json) << c.json;
        EXPECT_EQ(replaced, c.replaced) << c.json;
    }
}
