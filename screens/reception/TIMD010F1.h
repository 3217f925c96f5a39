#pragma once
// The reservation and reception desk: finds an examinee, loads one visit into
// the visit form with its amounts and buttons, and shows the day's work lists.
// One desk is open at a time; the new-examinee dialog and the eligibility page
// reach it through instance().
#include "app/dialogs/EligibilityPage.h"
#include "records/visit/VisitKey.h"
#include "screens/reception/Reception.h"
#include "screens/reception/TIMD010F1Rules.h"
#include <QHash>
#include <QPointer>
#include <array>
#include <functional>
#include <map>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

class QButtonGroup;
class QDate;
class RIMRECEMT;
class RIMRESVMT;
class QDialog;
class QTableWidget;
namespace Ui {
class TIMD010F1;
}
namespace kit {
class FormFill;
}

class TIMD010F1 : public QWidget {
    Q_OBJECT
public:
    // The package grid (AdvStringGrid8); the code and order type are hidden.
    enum PackageColumn {
        PackageNumber = 0, PackageName = 1, PackageAmount = 2, PackageWorkplace = 3, PackageInsurance = 4,
        PackageCode = 10, PackageOrderType = 11, PackageColumns = 12
    };
    // The visit history (AdvStringGrid1).
    enum HistoryColumn {
        HistoryNumber, HistoryDate, HistoryKind, HistoryRound, HistoryStatus, HistoryPkgamt, HistoryCstamt,
        HistoryInsamt, HistoryPadamt, HistoryCadamt, HistoryPackage, HistoryWorkplace, HistoryColumns
    };
    // The receipt days (AdvStringGrid2).
    enum ReceiptColumn {
        ReceiptNumber, ReceiptDate, ReceiptKind, ReceiptRound, ReceiptTotal, ReceiptCash, ReceiptCard, ReceiptOpen,
        ReceiptPkgamt, ReceiptCstamt, ReceiptInsamt, ReceiptPadamt, ReceiptCadamt, ReceiptColumns
    };
    // The previous rounds' judgements (AdvStringGrid10).
    enum PreviousColumn {
        PreviousNumber, PreviousRound, PreviousType, PreviousName, PreviousText, PreviousHazards, PreviousFitness,
        PreviousAftercare, PreviousDisease, PreviousRelated, PreviousTarget, PreviousColumns
    };
    // The day's reservations (AdvStringGrid3); each row's visit is in the day lists beside it.
    enum ReservedColumn {
        ReservedNumber, ReservedPatnum, ReservedName, ReservedSex, ReservedAge, ReservedKind, ReservedRound,
        ReservedPackage, ReservedPkgamt, ReservedCstamt, ReservedInsamt, ReservedPadamt, ReservedCadamt,
        ReservedWorkplace, ReservedColumns
    };
    // The day's received and examined visits (AdvStringGrid4, AdvStringGrid12).
    enum DayVisitColumn {
        DayNumber, DayPatnum, DayName, DaySex, DayAge, DayDoctor, DayKind, DayRound, DayPackage, DayPkgamt,
        DayCstamt, DayInsamt, DayPadamt, DayCadamt, DayWorkplace, DayColumns
    };
    // The day's workplaces, all visits (AdvStringGrid7).
    enum CompanyColumn {
        CompanyNumber, CompanyName, CompanyKind, CompanyCount, CompanyReserved, CompanyReceived, CompanyDone,
        CompanyPaid, CompanyOpen, CompanyPkgamt, CompanyCstamt, CompanyInsamt, CompanyAdded, CompanyColumns
    };
    // The day's workplace amounts (AdvStringGrid9).
    enum AmountColumn {
        AmountNumber, AmountName, AmountKind, AmountPkgamt, AmountCstamt, AmountInsamt, AmountPadamt, AmountCadamt,
        AmountColumns
    };
    // The day's doctors (AdvStringGrid11).
    enum DoctorColumn {
        DoctorNumber, DoctorLicence, DoctorName, DoctorReceived, DoctorRemaining, DoctorWorkplaces, DoctorColumns
    };
    // The day's paid receipts (AdvStringGrid5).
    enum PaidColumn {
        PaidNumber, PaidPatnum, PaidName, PaidTotal, PaidCash, PaidCard, PaidOpen, PaidKind, PaidRound, PaidPkgamt,
        PaidCstamt, PaidInsamt, PaidPadamt, PaidCadamt, PaidColumns
    };
    // The day's unpaid receipts (AdvStringGrid6).
    enum UnpaidColumn {
        UnpaidNumber, UnpaidPatnum, UnpaidName, UnpaidOpen, UnpaidKind, UnpaidRound, UnpaidPkgamt, UnpaidCstamt,
        UnpaidInsamt, UnpaidPadamt, UnpaidCadamt, UnpaidColumns
    };
    // A visit of the day lists: what a double click opens.
    struct DayVisit {
        VisitDay day;
        QString RESNO, JUGDOT, CUSTCD;
    };

    // Code names and texts of one code group.
    using CodeNames = QHash<QString, std::pair<QString, QString>>;
    // Where a row of a list sorted by name and code stands: the examinee's name
    // and number, or the workplace's; a workplace row's examinee counts (all,
    // reserved, received, judged).
    struct RowKey {
        QString name, code;
        std::array<qint64, 4> counts{};
    };

    explicit TIMD010F1(QWidget* parent = nullptr);
    ~TIMD010F1() override;

    // The open desk, or null.
    static TIMD010F1* instance();

    // The new-examinee dialog hands over the resident number of the examinee it
    // registered; the desk looks the examinee up.
    void acceptResidentNumber(const QString& residentNo);

    // The desk's current visit.
    VisitDay Cur;  // CurPatnum .. CurExmseq and CurOrddat
    QString InquiryDate, TodayText, HistoryFrom;

    void LoadVisit();
    void showVisit(const desk::LoadedVisit& v);
    // The examinee's sex and age on the visit's examination day ("YYYYMMDD").
    void showSexAge(const QString& orddat);
    void ResetVisitForm(const QString& mode);
    void LoadWorkList(const QString& date, const QString& status, const QString& selector);
    void LoadPaymentList(const QString& date, const QString& receiptType, const QString& selector);
    void LoadDaySummary(const QString& date);
    void FullRefresh();
    // After a save of the examinee's visits: their rows in the day's visit and
    // payment lists put in place of the ones shown (such a list not read yet, even
    // out of view, read whole, and kept so after), the rows of their workplaces
    // in the sums in view likewise (out of view the sums only count), the
    // doctors' counts and the day's amounts read again. The lists end as a
    // FullRefresh shows them.
    // With `examineeDay`, the examinee's visits of the day as read already
    // (RIMRESVMT::ListDayVisitsOfExaminee, the history beside them passed over).
    void SavedVisitRefresh(const QString& patnum, const std::shared_ptr<const RIMRESVMT>& examineeDay = {});
    void VisitListRefresh();
    // Gathers the loaded visit's print data and shows the print holder of the
    // reception forms (TIMD010F1Print.cpp).
    void PrintVisit();
    // "ASG01" the examinee's visits up to the date, "ASG02" the receipts paid from
    // the lower date to the date; other selectors do nothing.
    void LoadHistory(const QString& patnum, const QString& orddat, const QString& lower, const QString& selector);
    // Both, from one read.
    void LoadHistories(const QString& patnum, const QString& orddat, const QString& lower);
    // The history grids from the rows of ORDTYP "1" (visits) and "2" (receipt days) of a read.
    void showHistories(const RIMRESVMT& v);
    // The history, receipt and judgement tabs emptied: no examinee held.
    void clearHistories();
    // "ASG10": the judgement lines of the three previous rounds.
    void LoadPreviousJudgements(const QString& patnum, const QString& first, const QString& second,
                                const QString& third, const QString& selector);

protected:
    // Connects the hospital-system link at the linked site.
    void showEvent(QShowEvent* event) override;
    // A double click on the visit form (beside its controls) shows or hides "금일".
    void mouseDoubleClickEvent(QMouseEvent* event) override;

public slots:
    void bbt_SelectClick();
    void bbt_patnoClick();
    void bbt_clearClick();
    void bbt_remarkClick();
    void bbt_cstClick();
    void bbt_custClick();
    void bbt_heacodClick();
    void bbt_insClick();
    void bbt_searchClick();
    // The actions on the loaded visit: reservation, reception, cancel, payment.
    void bbt_rsvsavClick();
    void bbt_acpsavClick();
    void bbt_cancelClick();
    void bbt_recsavClick();
    // The eligibility page's accepted values written into the visit form; each
    // cancer group that changes recomputes the amounts.
    void copyEligibility(const eligibility::Values& values);

private:
    void connectActions();
    // The specimen, added-items and package-removal actions (TIMD010F1Dialogs).
    void connectDialogs();
    void prepareVisitDialog(QDialog* d);
    void AdvStringGrid8MouseDown(int row);
    // The visit form's values for the actions.
    rcpt::ReceptionInput receptionValues() const;
    // The day a reception takes: today while "금일" is ticked, else 검진일자.
    QDate receptionDay() const;
    rcpt::ReservationInput reservationValues() const;
    void refuse(const QString& text, QWidget* focus);
    // "홍길동(P0001)님의 ": the examinee shown, as the status line and the questions name them.
    QString whose(const QString& PATNUM) const;
    // An action refused because the visit changed since it was read: tells the
    // clerk what changed and shows the visit and the day's lists as stored now.
    void staleVisit(const QString& message);
    // The visit and the day's lists as stored now, after a refusal told already.
    void visitChanged();
    // The form with no visit loaded (the examinee's workplace and insurance number
    // kept for a new reservation), the examinee's visits and receipts as stored.
    void showNoVisit();
    // No examinee held: the form, the examinee's panels and tabs emptied.
    void showNoExaminee();
    VisitDay key() const;
    int item(QButtonGroup* g) const;
    // The class item of each organ (stomach, breast, colon, liver, cervix).
    std::array<int, 5> cancerClasses() const;
    void setItem(QButtonGroup* g, int index);
    void setButtons(const desk::ButtonStates& b);
    void setAmount(const char* name, double v);
    qint64 amount(const char* name) const;
    void selectCombo(class QComboBox* c, const QString& code);
    void fillCodeCombos();
    // A registered dialog of the form, prepared by `prepare`, run modally and
    // read by `done` before it is freed; nothing when the form is not built.
    void openDialog(const char* form, const std::function<void(QDialog*)>& prepare = {},
                    const std::function<void(QDialog*)>& done = {});
    // Runs the code search dialog; true with a choice in G_RetCode / G_RetName.
    bool codeSearch(int kind, const QString& code1, const QString& text);
    void openDailyList();
    void prepareVisitPicker(QDialog* d, int days, bool withResidentPanel);
    void preparePackageDialog(QDialog* d);
    void showPreviousJudgement(int row);
    void onCustypChanged();
    // The visit's paid cash and card sums, what it received and what is left.
    void showPaidAmounts();
    void onCancerChanged();
    void onSleepChanged();
    void onGynaecologyChanged(int id);
    void applyKindRule();
    QTableWidget* grid(const char* name) const;
    // The visits of the reserved, received and examined lists, row by row.
    std::vector<DayVisit>& dayVisits(const QTableWidget* g);
    // True when a clerk sees the list: its tab is the current one, or the desk is
    // not on screen, when every list is kept filled.
    bool listInView(const QTableWidget* g) const;
    // One visit list of the day (ListDayVisits' status class and filters); on a
    // tab out of view only its count, the rows when the tab comes up.
    void loadDayVisits(const QString& date, const QString& status, const QString& selector, const QString& form,
                       const QString& cst);
    // The day's sums per workplace of all visits ("ASG07", with the totals of its
    // page) or of a status ("ASG09"); on a tab out of view only the count.
    void loadCompanySums(const QString& date, const QString& status, const QString& selector, const QString& form);
    // The lists left for their tabs whose tabs are now current.
    void loadListsComingIntoView();
    static DayVisit dayVisitOf(const RIMRESVMT& v, int i);
    // Sex and age of the visit's examination day.
    static QStringList dayVisitRow(const RIMRESVMT& v, int i, bool reserved, const CodeNames& doctors);
    static QStringList paymentRow(const RIMRECEMT& r, int i, bool paid);
    static QStringList companyRow(const RIMRESVMT& v, int i, bool total, const CodeNames& kinds,
                                  std::array<qint64, 4>& counts);
    void showCompanyTotals();
    // A list of sums out of view: its count on its tab, its rows read when the tab comes up.
    struct PendingList;
    void showCompanyCount(QTableWidget* g, const QString& count, const PendingList& load);
    // The doctors' list (AdvStringGrid11) from CountByDoctor's rows, or
    // SumDayFigures' with its doctors (its row without one left out).
    void showDoctorCounts(const RIMRESVMT& v, int n);
    // The day's amounts and payments ("금일 현황") from SumDayFigures.
    void showDaySummary(const RIMRESVMT& v);
    // Whether a list shows every row it read, so an examinee's rows can be replaced.
    bool spliceable(const QTableWidget* g, int columns) const;
    // Replaces the rows of examinee `code` with `rows` at the place their keys
    // sort to and renumbers the rows after; the index of the first new row.
    int spliceRows(QTableWidget* g, const QString& code, const std::vector<RowKey>& keys,
                   const std::vector<QStringList>& rows);

    std::unique_ptr<Ui::TIMD010F1> ui;
    // The visit form's controls, found once for every visit loaded.
    std::unique_ptr<kit::FormFill> formFill_;
    // The desk's own controls by object name, found once (none is made or removed later).
    template <class T>
    T* named(const char* name) const;
    mutable QHash<QString, QWidget*> controls_;
    QButtonGroup *rg_custyp, *rg_heptyp, *rg_ekgtyp, *rg_paptyp, *rg_paptp2, *rg_instp1, *rg_instp2, *rg_natitp,
        *rg_reqtyp;
    QButtonGroup* rg_cantp[5];
    // True while the desk fills the form from a stored visit or resets it: the
    // handlers that write then leave the visit as it is.
    bool filling_ = false;
    // The loaded visit as stored when it was read (unknown with none loaded).
    kit::VisitSeen seen_;
    kit::VisitSeen lastRead_;  // the visit the desk showed before 초기화, until it shows another
    std::vector<DayVisit> reserved_, received_, examined_;
    // The keys of the rows of the visit and payment lists, row by row.
    std::map<const QTableWidget*, std::vector<RowKey>> rowKeys_;
    // The arguments of the last load of a list whose rows wait for its tab (a
    // payment list's receipt type in `status`).
    struct PendingList {
        QString date, status, selector, form, cst;
    };
    std::vector<std::pair<const QTableWidget*, PendingList>> pending_;
    // The day's counts per status class read for the lists out of view, kept for
    // the other lists of the same refresh (date, form and workplace; the counts).
    struct DayCounts {
        QString date, form, cst;
        int found = 0;
        QString reserved, received, examined;
    };
    std::optional<DayCounts> dayCounts_;
    // Whether a refresh of several lists is under way (the day's counts kept for it).
    bool refreshing_ = false;
    // While set, every list is read as if in view.
    bool readWhole_ = false;
    struct RefreshScope;
    DayCounts countDayClasses(const QString& date, const QString& form, const QString& cst);
    // Code names of one group, read once by a full refresh for all its lists and
    // kept for the saves whose rows join them until the next one.
    const CodeNames& codeNames(const char* group);
    std::map<QString, CodeNames> codeNames_;
};
