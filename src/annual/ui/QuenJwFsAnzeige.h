#pragma once
// The small modal progress window of the annual ranking: the title of the list
// being read and a progress bar. The user cannot close it while the worker runs.
#include <QDialog>

class QLabel;
class QProgressBar;

class TJwFsAnzeigeDlg : public QDialog {
    Q_OBJECT
public:
    explicit TJwFsAnzeigeDlg(QWidget* parent = nullptr);

    QLabel* StaticText1;
    QProgressBar* ProgressBar1;

    // While it runs, Esc and closing are ignored; Beenden closes the window.
    void Starten();
    void Beenden();
    bool Laeuft() const { return m_laeuft; }

public slots:
    void ZeigeDatei(const QString& titel);
    void ZeigeFortschritt(int position, int maximum);
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_laeuft = false;
};
