/*
 * SaveOrTell and DeleteOrTell only build the lead sentence; WriteOrTell runs the write and turns a
 * refusal or a database error into a message and false.
 */
#include "app/kit/SaveOrTell.h"

#include "app/kit/BusyCursor.h"
#include "app/shell/Messages.h"
#include "platform/db/Errors.h"
#include <QString>

namespace kit {

bool WriteOrTell(QWidget* screen, const QString& lead, const std::function<void()>& write)
{
    try {
        // The cursor object lives inside the try block, so it is destroyed before a handler opens
        // its message box.
        BusyCursor busy;
        write();
    } catch (const db::Refusal& e) {
        qvs::showMessage(screen, e.message());
        return false;
    } catch (const db::DbError& e) {
        qvs::showError(screen, lead, e);
        return false;
    }
    return true;
}

bool SaveOrTell(QWidget* screen, const QString& what, const std::function<void()>& save)
{
    return WriteOrTell(screen, what + QStringLiteral(" 저장하지 못했습니다. 바뀐 자료는 없습니다."), save);
}

bool DeleteOrTell(QWidget* screen, const QString& what, const std::function<void()>& remove)
{
    return WriteOrTell(screen, what + QStringLiteral(" 삭제하지 못했습니다. 바뀐 자료는 없습니다."), remove);
}

}  // namespace kit
