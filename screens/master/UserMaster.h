#pragma once
// The level rules of the user screen and its writes. Level codes ("1" ... "9",
// "A") compare as text and a lower code grants more: "1" is the highest. A
// person above level "2" keeps only their own user row; nobody writes a user
// whose stored level grants more than their own, nor hands out such a level.
// Each write reads the stored row, checks and writes in one transaction.
#include "records/master/RIMDEPTMT.h"
#include "records/master/RIMUSERMT.h"

#include <QString>

namespace usr {

// The person at the screen: G_UserId and G_UserLevel.
struct Actor {
    QString id;
    QString level;
};
Actor LoggedIn();

// True when level `a` grants more than level `b`. An empty code is no level:
// it ranks under every level and grants nothing.
bool GrantsMore(const QString& a, const QString& b);
// Above level "2" (an empty level included): the own user row only, no
// departments, no notice rights, no new or deleted users.
bool OwnRowOnly(const QString& level);

// The birth date "YYYYMMDD" of a resident number's digits: "20" and the first
// six digits when the seventh is "3" or "4", else "19" and the first six; empty
// with fewer than seven digits.
QString BirthDateFromResidentNo(const QString& digits);

enum class Written { Refused, Inserted, Updated, Deleted, Missing };

struct Outcome {
    Written written = Written::Refused;
    QString message;  // the refusal, for a message box
    bool ok() const { return written != Written::Refused; }
};

// The texts of the refusals.
extern const QString kNoPassword;  // "비밀번호가 없습니다."
extern const QString kOwnRowOnly;
extern const QString kNoNewUser;
extern const QString kNoUserDelete;
extern const QString kHigherUser;
extern const QString kHigherLevel;
extern const QString kNoDepartments;
extern const QString kNoNoticeRights;

// Inserts the user when the id is new (its five notice rights "2"), else
// updates it (an empty PASSWD keeps the stored hash; the notice rights stay).
// A new user without a password is refused with kNoPassword.
Outcome SaveUser(const Actor& actor, IMUSERMTRow row);
// Deletes the user with that id; Missing when there is none.
Outcome DeleteUser(const Actor& actor, const QString& USERID);
// Sets USETP1 to USETP5 of the row's user; Missing when there is none.
Outcome SaveNoticeRights(const Actor& actor, const IMUSERMTRow& row);
// Inserts or updates a department.
Outcome SaveDepartment(const Actor& actor, const IMDEPTMTRow& row);
// Deletes the department with that code; Missing when there is none.
Outcome DeleteDepartment(const Actor& actor, const QString& DEPTCD);

}  // namespace usr
