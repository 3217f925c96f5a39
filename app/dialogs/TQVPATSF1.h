#pragma once
// The examinee search dialog (user search in mode "USER"). Screens mostly drive
// it unseen: search with the typed text, show it only when several rows match.
#include "app/dialogs/SearchDialog.h"

class TQVPATSF1 : public SearchDialog {
    Q_OBJECT
public:
    explicit TQVPATSF1(QWidget* owner = nullptr);
    ~TQVPATSF1() override;

    // The one dialog that exists, or null.
    static TQVPATSF1* instance();
    // The screens' sequence: search with the text, and hand back the one match
    // at once, let the user choose among several, or find nothing; an empty
    // text opens the dialog to search in. A non-empty G_RetCode afterwards is the choice.
    static void Lookup(const QString& text, const QString& mode = {});

    QString SearchMode;  // "USER": users; anything else: examinees
    int RowsFound = 0;

public slots:
    void FormShow();
    void bbt_SelectClick() override;
    void bbt_choiceClick() override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool FormKeyDown(QObject* source, int key) override;
    QString applyQuestion(int row) const override;

private:
    // Closes the dialog, shown or not; its opener frees it.
    void finish(int result);
};
