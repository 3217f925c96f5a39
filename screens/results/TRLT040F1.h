#pragma once
// The questionnaire viewer: an examinee's visits of three years and, for the
// chosen one, the stored questionnaires on read-only pages. Nothing done on the
// viewer is stored.
//
// Opened by form name "RLT040F1": the opening screen sets the property "VisitKey"
// (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT), then ed_patnum, then
// pn_patnme, pn_resno, pn_sex, pn_age, calls bbt_SelectClick and shows it.
#include <QHash>
#include <QStringList>
#include <QWidget>
#include <memory>

namespace Ui {
class TRLT040F1;
}
class StringGrid;
class QTabWidget;

class TRLT040F1 : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QStringList VisitKey READ visitKey WRITE setVisitKey)
public:
    explicit TRLT040F1(QWidget* parent = nullptr);
    ~TRLT040F1() override;

    // Columns of the visit list; from 7 on hidden: the visit key and ORDDAT.
    enum VisitColumn {
        VsNumber, VsOrddat, VsKind, VsSeq, VsStatus, VsExmdat = 7, VsExmsbk, VsExmtyp, VsExmknd, VsExmseq,
        VsKeyOrddat, VisitColumns
    };
    // Columns of the answers: the grade columns from 2 on.
    enum AnswerColumn { AnNumber, AnQuestion, AnFirstGrade, AnLastGrade = 6, AnswerColumns };

    QStringList visitKey() const { return key_; }
    void setVisitKey(const QStringList& key);

public slots:
    void bbt_SelectClick();
    void AdvStringGrid1Click();
    void bbt_patnoClick();
    void bbt_ExitClick();

protected:

private:
    void FormShow();
    void ClearPages(const QString& code);
    void LoadPage(const QString& code);
    void buildPages();
    void runRule(const QString& source, int answer);
    void openControl(const QString& name);
    void closeControl(const QString& name);
    void markTabs(QTabWidget* tabs);
    void loadSpecialTwo();

    std::unique_ptr<Ui::TRLT040F1> ui;
    QStringList key_;
    QString listPatient_;
    QHash<QString, QWidget*> controls_;
    QHash<QString, QStringList> pageControls_;
    StringGrid* answers_ = nullptr;
    QWidget* answerHeading_ = nullptr;
};
