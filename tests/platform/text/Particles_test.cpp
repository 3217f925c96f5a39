#include "platform/text/Particles.h"

#include <gtest/gtest.h>

TEST(KoreanParticles, TheSubjectParticleFollowsTheLastSound)
{
    const struct {
        const char* word;
        const char* with;
    } cases[] = {
        {"굴림체", "굴림체가"},      // a vowel
        {"HY견고딕", "HY견고딕이"},  // a final consonant
        {"나눔명조", "나눔명조가"},
        {"바탕", "바탕이"},
        {"서울", "서울이"},    // ㄹ is a consonant here
        {"항목3", "항목3이"},  // 삼
        {"항목2", "항목2가"},  // 이
        {"1", "1이"},
        {"4", "4가"},
        {"10", "10이"},                    // 영
        {"Wingdings", "Wingdings이(가)"},  // a Latin name: both, as unknown
        {"(주)", "(주)이(가)"},
        {"", "이(가)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(korean::WithSubject(QString::fromUtf8(c.word)), QString::fromUtf8(c.with)) << c.word;
}
