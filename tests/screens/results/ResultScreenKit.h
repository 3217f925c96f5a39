#pragma once
// What the result screen tests share: a fixture of workplace visits examined
// today (the screens' dates start at today) and the cells of a written
// workbook; screens are driven with support/ScreenDriver.h.
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"
#include "support/Workbook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDesktopServices>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace rkit {

inline QString today() { return QDate::currentDate().toString(QStringLiteral("yyyyMMdd")); }

// The first sheet's cells by reference ("D1" -> text) of a written workbook; a
// date cell as "yyyy-MM-dd" (support/Workbook.h tells the cells' types).
inline QMap<QString, QString> sheetCells(const QString& file)
{
    QMap<QString, QString> cells;
    const QMap<QString, xlsx::Cell> sheet = xlsx::readSheet(file);
    for (auto it = sheet.cbegin(); it != sheet.cend(); ++it)
        cells[it.key()] = it->text;
    return cells;
}

// Visits of workplace "W1" (type "1") examined today, their examinees, item
// rows and code rows; messages collected instead of shown.
class ScreenTest : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMEXAMMT", "IMEXAMET", "IMEXRAYT", "IMOCODMT", "IMJUDGMT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        put("IMCUSTMT", {{"CUSTCD", "W1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}});
        put("IMCUSTMT", {{"CUSTCD", "W2"}, {"CUSTYP", "2"}, {"CUSTNM", "다른곳"}});
    }
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }
    // A man born 1990-01-01 unless a resident number is given.
    void examinee(const QString& patnum, const QString& name, const QString& resno = {})
    {
        put("IMPATBAT", {{"PATNUM", patnum},
                         {"PATNME", name},
                         {"RESNO", resno.isEmpty() ? QStringLiteral("9001011%1").arg(++people_, 6, 10, QLatin1Char('0'))
                                                   : resno}});
    }
    // A received visit of kind "01", round "1", examined today.
    static void visit(const QString& patnum, const QString& status = "B", const QString& custcd = "W1",
                      const QString& kind = "01")
    {
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                         {"EXMKND", kind}, {"EXMSEQ", "1"}, {"ORDDAT", today()}, {"STATUS", status},
                         {"CUSTCD", custcd}, {"PKGNME", "일반"}, {"JUGTYP", "Y"}});
    }
    void item(const QString& patnum, const QString& code, const QString& result = {}, const QString& type = "D")
    {
        put("IMEXAMMT", {{"PATNUM", patnum}, {"EXMDAT", today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", today()},
                         {"ORDNUM", QString::number(order_++)}, {"EXMCOD", code}, {"RESLT1", result},
                         {"RSLTYP", type}, {"USETYP", "Y"}});
    }
    static void code(const QString& group, const QString& code, const QString& name, const QString& type = {},
                     const QString& text = {}, const QString& seq = {})
    {
        put("IMOCODMT", {{"GRPCOD", group}, {"DTLCOD", code}, {"DTLNME", name}, {"DTLTYP", type},
                         {"DTLTXT", text}, {"DTLSEQ", seq}, {"USETYP", "Y"}});
    }
    static QString value(const QString& sql) { return column("QVSOCSD", sql).value(0); }
    static QWidget* open(const char* form)
    {
        QWidget* w = qvs::ScreenRegistry::factory(QLatin1String(form))(nullptr);
        w->show();
        return w;
    }
    int order_ = 1;
    int people_ = 0;
    QStringList messages_;
    drive::MessageSink messageSink_{&messages_};
};

}  // namespace rkit
