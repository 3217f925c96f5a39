#include "screens/master/UserMaster.h"

#include "platform/core/Settings.h"
#include "platform/db/Transaction.h"

namespace usr {

const QString kNoPassword = QStringLiteral("비밀번호가 없습니다.");
const QString kOwnRowOnly = QStringLiteral("본인의 사용자정보만 저장할 수 있습니다.");
const QString kNoNewUser = QStringLiteral("사용자를 새로 등록할 권한이 없습니다.");
const QString kNoUserDelete = QStringLiteral("사용자를 삭제할 권한이 없습니다.");
const QString kHigherUser = QStringLiteral("상위 등급 사용자의 자료는 저장하거나 삭제할 수 없습니다.");
const QString kHigherLevel = QStringLiteral("본인보다 상위 등급은 지정할 수 없습니다.");
const QString kNoDepartments = QStringLiteral("부서정보를 저장하거나 삭제할 권한이 없습니다.");
const QString kNoNoticeRights = QStringLiteral("공지사항 권한을 저장할 권한이 없습니다.");

namespace {

Outcome ima130Refuse(const QString& text)
{
    return {Written::Refused, text};
}

}  // namespace

Actor LoggedIn()
{
    return {G_UserId, G_UserLevel};
}

bool GrantsMore(const QString& a, const QString& b)
{
    if (a.isEmpty())
        return false;
    return b.isEmpty() || a < b;
}

bool OwnRowOnly(const QString& level)
{
    return !GrantsMore(level, QStringLiteral("3"));
}

QString BirthDateFromResidentNo(const QString& digits)
{
    if (digits.size() < 7)
        return {};
    const QChar seventh = digits.at(6);
    const bool born2000s = seventh == u'3' || seventh == u'4';
    return (born2000s ? QStringLiteral("20") : QStringLiteral("19")) + digits.left(6);
}

Outcome SaveUser(const Actor& actor, IMUSERMTRow row)
{
    db::TransactionScope tx;
    RIMUSERMT stored;
    const bool exists = stored.SelectByKey(row.USERID) >= 0;
    if (OwnRowOnly(actor.level)) {
        if (row.USERID != actor.id)
            return ima130Refuse(kOwnRowOnly);
        if (!exists)
            return ima130Refuse(kNoNewUser);
    }
    if (exists && GrantsMore(stored.USERLV.text(), actor.level))
        return ima130Refuse(kHigherUser);
    if (GrantsMore(row.USERLV, actor.level))
        return ima130Refuse(kHigherLevel);
    if (!exists && row.PASSWD.trimmed().isEmpty())
        return ima130Refuse(kNoPassword);
    if (exists) {
        RIMUSERMT().Update(row);
    } else {
        row.USETP1 = row.USETP2 = row.USETP3 = row.USETP4 = row.USETP5 = QStringLiteral("2");
        RIMUSERMT().Insert(row);
    }
    tx.commit();
    return {exists ? Written::Updated : Written::Inserted, {}};
}

Outcome DeleteUser(const Actor& actor, const QString& userid)
{
    if (OwnRowOnly(actor.level))
        return ima130Refuse(kNoUserDelete);
    db::TransactionScope tx;
    RIMUSERMT stored;
    if (stored.SelectByKey(userid) < 0)
        return {Written::Missing, {}};
    if (GrantsMore(stored.USERLV.text(), actor.level))
        return ima130Refuse(kHigherUser);
    RIMUSERMT().Delete(userid);
    tx.commit();
    return {Written::Deleted, {}};
}

Outcome SaveNoticeRights(const Actor& actor, const IMUSERMTRow& row)
{
    if (OwnRowOnly(actor.level))
        return ima130Refuse(kNoNoticeRights);
    db::TransactionScope tx;
    RIMUSERMT stored;
    if (stored.SelectByKey(row.USERID) < 0)
        return {Written::Missing, {}};
    if (GrantsMore(stored.USERLV.text(), actor.level))
        return ima130Refuse(kHigherUser);
    RIMUSERMT().UpdateUseFlags(row);
    tx.commit();
    return {Written::Updated, {}};
}

Outcome SaveDepartment(const Actor& actor, const IMDEPTMTRow& row)
{
    if (OwnRowOnly(actor.level))
        return ima130Refuse(kNoDepartments);
    db::TransactionScope tx;
    const bool exists = RIMDEPTMT().SelectByKey(row.DEPTCD) >= 0;
    if (exists)
        RIMDEPTMT().Update(row);
    else
        RIMDEPTMT().Insert(row);
    tx.commit();
    return {exists ? Written::Updated : Written::Inserted, {}};
}

Outcome DeleteDepartment(const Actor& actor, const QString& deptcd)
{
    if (OwnRowOnly(actor.level))
        return ima130Refuse(kNoDepartments);
    db::TransactionScope tx;
    if (RIMDEPTMT().SelectByKey(deptcd) < 0)
        return {Written::Missing, {}};
    RIMDEPTMT().Delete(deptcd);
    tx.commit();
    return {Written::Deleted, {}};
}

}  // namespace usr
