#pragma once
// The code search dialog: a modal picker of workplaces, packages, postal codes,
// departments, users, examination items, standard codes, finding patterns and
// the codes of one code-table group, chosen by SearchKind.
#include "app/dialogs/SearchDialog.h"

class TQVSCOMF1 : public SearchDialog {
    Q_OBJECT
public:
    explicit TQVSCOMF1(QWidget* owner = nullptr);

    quint8 SearchKind = 0;
    QString SearchText;   // copied into the search edit when shown
    QString SearchCode1;  // first filter; the code-table group of the code kinds
    QString SearchCode2;  // second filter; the year "YYYY" of kinds 6 and 10
    QString SearchCode3;

public slots:
    void FormShow();
    void bbt_SelectClick() override;
    void bbt_choiceClick() override;

protected:
    void showEvent(QShowEvent* e) override;
    bool FormKeyDown(QObject* source, int key) override;
    QString applyQuestion(int row) const override;

private:
    // Fills data row `row`: columns 0 to 2, then items 1.. in columns 4...
    void setRow(int row, const QString& code, const QString& name, const QString& remark,
                const QStringList& items = {});
    bool shown_ = false;
};
