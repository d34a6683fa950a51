#pragma once
// The value field of the two supplement dialogs: "," is typed as ".", a blank
// is dropped, and a change that leaves no allowed value (JwNachtragTextErlaubt)
// is taken back at once, the caret one place to the left of where it was.
// Enter moves on through the dialog's enterWechseltFeld.
#include <QLineEdit>

class TJwWertEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TJwWertEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override; // Edit1KeyPress

private:
    void Edit1Change();

    QString m_letzterText; // the last accepted text
    bool m_zuruecknehmen = false;
};
