#pragma once
// Session settings: one record per process, read everywhere, set by the
// main window's show event, the login and the search dialogs.
#include <QString>
#include <array>

extern QString G_DbName;      // "QVSOCSD": in-house server path; other names: that database
extern QString G_DbName2;     // second (field) database, reached with place "DN"
extern QString G_DbNameCopy;
extern QString G_SiteCode;
extern QString G_InstCode;
extern QString G_CorpCustCode;  // the insurance corporation's own workplace code ("H0613")
extern QString G_Version;
extern QString G_LogoDir;
extern QString G_LogoImage;
extern QString G_BackImage;
extern QString G_LogoImageO;
extern int G_FirstYear;
extern QString G_OraSession;  // database name of the in-house server session
extern QString G_EditIp;
extern QString G_UserId;
extern QString G_UserName;
extern QString G_UserLevel;
extern QString G_MobileTeam;
extern QString G_MobileTeam2;
extern int G_LoginFails;
extern QString G_RetCode;
extern QString G_RetName;
extern QString G_RetText3;
extern std::array<QString, 31> G_RetItems;  // numbered 1 to 30; element 0 unused

// Empties G_RetItems 1 to 30; the other result texts stay as they are.
void ClearSearchResults();

// Puts every setting back to its start value (empty texts, zero numbers, the
// corporation's workplace code "H0613").
void ResetSessionSettings();
