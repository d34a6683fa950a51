#pragma once
// The name of the current participant in letters as tall as the window, for
// the shooters to read; stays on top. The ring counter shows and hides it.
#include <QWidget>

class QLabel;

class TQuenRzNameGrossDlg : public QWidget {
    Q_OBJECT
public:
    explicit TQuenRzNameGrossDlg(QWidget* parent = nullptr);

    QLabel* LabelNameGross;

    // Shows the window as a window of `owner`, so that it stays usable while
    // that window or its opener is modal.
    void showFor(QWidget* owner);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void FormResize();
    void FormHide();

    bool m_closedActive = false; // the user closed the window while it was active
};
