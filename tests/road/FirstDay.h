#pragma once
// A new clerk's first day and then a day, from an empty database (the program's
// own code rows only), through the screens' controls alone: the main window's
// menu opens each screen, edits are typed, combo items chosen, buttons pressed
// and the windows they open answered. Each step checks what the clerk sees.
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"

#include <QDate>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "app/shell/TQVSIEXMF.h"  // the main window the walk holds, whole wherever a walk is

class QComboBox;
class QDialog;
class StringGrid;
class QTreeWidget;
class QTreeWidgetItem;

#include <ostream>

// Readable texts in the failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(QStringLiteral(" / ")).toStdString() << ']'; }

namespace road {

// One code of the base-code screen: its code, name and code type.
struct Code {
    QString code, name, type;
};

class FirstDay : public DbTest {
protected:
    QStringList tables() const override { return allDeclaredTables(); }
    void SetUp() override;
    void TearDown() override;

    // The screen of a menu item, opened as its click opens it; a missing one fails.
    QWidget* open(const QString& item);
    // The desk, opened on the examinee when one is registered.
    QWidget* openDesk();
    // Closes every open screen of the main window.
    void closeScreens();
    // The text of a PDF the walk wrote, by pdftotext (-layout); empty without it.
    static QString pdfText(const QString& pdf);
    // 공단파일 on an insurer claim screen: its files, then (예) its statement saved
    // as `statementPdf` from the preview; the windows it opened, in order.
    QStringList writeClaimFiles(QWidget* screen, const QString& statementPdf);

    // The steps of the road, in the README's order; each checks what it shows.
    void registerCodes();
    void registerItems();
    void registerPackage();
    void registerWorkplace();
    void registerFindings();
    void reserveAndReceive();
    // Its parts: the examinee registered (신규환자) and the visit reserved for a
    // day, then received; the desk they leave open.
    QWidget* registerAndReserve();
    void registerExaminee(QWidget* desk);
    void reserve(QWidget* desk, const QDate& on = QDate::currentDate());
    void receive(QWidget* desk);
    // 진료예약 with the package `name` taken from the tab 전체 묶음명 of the package
    // window; the rows that tab offered (name|price|workplace|insurer).
    QStringList reserveWithPackageOfAll(QWidget* desk, const QString& name);
    void addPersonalItem();
    // The next examinee as on the first day: received and the personal item added,
    // the screens closed after each step.
    void receiveWithPersonalItem(const QString& name, const QString& resno, const QString& insurance);
    // `afterPayments` looks at the desk as the payment window leaves it.
    void takePayments(const std::function<void(QWidget*)>& afterPayments = {});
    void enterResults();
    void judge();
    void printReport();
    void claimInsurer();
    void writeTransmission();
    void billWorkplace();
    void closeDay();
    // A cancer checkup (road/Cancer.cpp): the kind and the cancer codes, the stomach
    // items and package, the visit received, its results, judgement and claim.
    void registerCancerCodes();
    void registerCancerItems();
    void registerCancerPackage();
    void receiveCancerVisit();
    void enterStomachResults();
    void judgeCancer();
    void claimCancer();
    // An oral checkup (road/Oral.cpp): the dentist, the oral item and its package
    // taken for 일반, the visit received, its questionnaire, judgement and claim.
    void registerOralCodes();
    void registerOralItems();
    void registerOralPackage();
    void receiveOralVisit();
    void enterOralResults();
    void judgeOral();
    void claimOral();
    QString oralPackage;  // the oral package's code as the screen gave it

    // The walk up to and including a step.
    enum Step { Codes, Items, Package, Workplace, Findings, Reception, AddedItem, Payments, Results, Judgement,
                Report, WorkplaceClaim, Closing, InsurerClaim, Transmission };
    void walkTo(Step last);

    // The group names the base-code tree lists.
    QStringList codeGroups();
    // 코드 > 건진항목묶음 as a clerk sets up a package: 신규코드, the name and the
    // buttons of `marks`, 저장; on the second tab its items of 기본검사 and the sums
    // the tab then shows; on the third, each checkup kind that offers it. The code
    // the screen gave.
    struct PackageSetUp {
        QString name;
        QStringList marks, items;
        QString pkgamt, insamt, cstamt;
        QStringList kinds;
    };
    QString setUpPackage(const PackageSetUp& p);
    // 코드 > 사용자정보: the department on 부서정보, then the user on 사용자정보 (what
    // the form shows typed over), the department taken from its search window, the
    // level chosen and, for a doctor, the licence number; 저장. The screen stays open.
    struct UserSetUp {
        QString department, departmentName, id, name, resno, password, level, licence;
    };
    QWidget* registerUser(const UserSetUp& u);
    // Base codes of a group of the tree, each typed into the code window.
    void addCodes(QWidget* screen, const QString& group, const QList<Code>& codes);

    // Chooses the combo item whose text holds `text`; a missing one fails.
    static void choose(QComboBox* combo, const QString& text);
    static void choose(QWidget* in, const QString& name, const QString& text);
    // Clicks the tree's node of that text (or holding it) as a mouse click does.
    static QTreeWidgetItem* pickNode(QTreeWidget* tree, const QString& text);
    // Clicks the first grid row whose column `col` holds `value` (at `clickCol`); its row.
    static int clickRow(StringGrid* grid, int col, const QString& value, int clickCol = -1);
    // In a search window: 조회 (after typing `text`), then a click on the row of `code`.
    static void pickInSearch(QWidget* dialog, const QString& code, const QString& text = {});
    // With QVS_ROAD_SHOTS naming a folder, the whole screen as <folder>/<name>.png
    // (a run on a real display, to look at what the clerk sees); with `window`, that
    // window alone, drawn at once (a modal one answered by a poll is not waited for).
    static void shot(const QString& name, QWidget* window = nullptr);
    // A day as the screens write it in their messages.
    static QString dashed(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }
    // The status line of a screen or window.
    static QString status(QWidget* w, const QString& name = QStringLiteral("StatusBar1"));
    // The non-empty rows of a grid below its heading, the cells of `cols` joined by "|".
    static QStringList rows(const StringGrid* grid, const QList<int>& cols);

    QString today, year;
    QString workplace;  // the workplace's code as the screen gave it
    QString dataFolder;
    std::unique_ptr<TQVSIEXMF> main;
    QStringList messages, questions;
    std::unique_ptr<drive::MessageSink> messageSink;
    std::unique_ptr<drive::QuestionSink> questionSink;
    std::unique_ptr<drive::FakePrinters> printers;
    std::unique_ptr<drive::OpenedUrls> urls;
    std::unique_ptr<QTimer> watchdog;
    QPointer<QWidget> modalSeen;
    QElapsedTimer modalSince;
    QStringList unanswered;
    QString patnum;  // the examinee's number as the screen gave it
    // The desk's day totals (금일 현황) after the payments.
    QString dayCash = QStringLiteral("5,000"), dayCard = QStringLiteral("3,000");
    // The desk's paid and unpaid day lists' tabs as the payment window leaves them.
    QString dayListTabs = QStringLiteral("수납(1) 미납(0)");

    // The examinee the desk, results and judgement steps take: the first day's
    // one, whose workplace bears the package (사부담), then one the insurer shares.
    struct Examinee {
        QString name, resno, insuno;
        bool workplacePays = true;
        QList<std::pair<QString, QString>> results;  // item code, result
        QString kind = QStringLiteral("일반");        // 검진종류
    };
    Examinee who;
};

}  // namespace road
