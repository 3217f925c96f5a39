/*
 * Holds program-wide values as plain globals, with one function that empties the search results
 * and one that returns every global to its starting value.
 */
#include "platform/core/Settings.h"

QString G_DbName, G_DbName2, G_DbNameCopy, G_SiteCode, G_InstCode, G_Version, G_LogoDir,
    G_LogoImage, G_BackImage, G_LogoImageO, G_OraSession, G_EditIp, G_UserId, G_UserName,
    G_UserLevel, G_MobileTeam, G_MobileTeam2, G_RetCode, G_RetName, G_RetText3;
QString G_CorpCustCode = QStringLiteral("H0613");
int G_FirstYear = 0;
int G_LoginFails = 0;
std::array<QString, 31> G_RetItems;

void ClearSearchResults()
{
    // Entries 1 to 30 are cleared; entry 0 keeps its text until ResetSessionSettings().
    for (int i = 1; i <= 30; ++i)
        G_RetItems[i].clear();
}

void ResetSessionSettings()
{
    for (QString* s : {&G_DbName, &G_DbName2, &G_DbNameCopy, &G_SiteCode, &G_InstCode, &G_Version,
                       &G_LogoDir, &G_LogoImage, &G_BackImage, &G_LogoImageO, &G_OraSession,
                       &G_EditIp, &G_UserId, &G_UserName, &G_UserLevel, &G_MobileTeam,
                       &G_MobileTeam2, &G_RetCode, &G_RetName, &G_RetText3})
        s->clear();
    // Must stay equal to the initial value above, or a reset would differ from a fresh start.
    G_CorpCustCode = QStringLiteral("H0613");
    G_FirstYear = 0;
    G_LoginFails = 0;
    for (QString& s : G_RetItems)
        s.clear();
}
