#pragma once
// A workstation whose session is Korean (LANG=ko_KR.UTF-8): fontconfig lists the
// installed families under their Korean names ("나눔고딕코딩" for
// NanumGothicCoding). A process reads its font list once, so a test that must
// hold there runs itself again as a program of its own in such a session.
#include <string>

// Whether this test program was started in a Korean session by AgainInKoreanSession.
bool InKoreanSession();

// Runs the current test again in a Korean session, in a program of its own;
// returns what it printed when it failed, empty when it passed.
std::string AgainInKoreanSession();

// Whether the font list of this process names the Nanum fonts in Korean.
bool FontsListedInKorean();
