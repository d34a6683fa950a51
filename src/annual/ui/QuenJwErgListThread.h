#pragma once
// The worker thread of the annual ranking and the hand-over that runs it while
// the progress window is shown modally. The computation works on a snapshot of
// its inputs; its progress and its result reach the window thread only through
// queued calls, the progress at most 30 times a second.
#include "annual/QuenJahreswertungDaten.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QThread>
#include <atomic>

class TJwFsAnzeigeDlg;

class QuenJwErgListThread : public QThread, private TJwRueckmeldung {
    Q_OBJECT
public:
    explicit QuenJwErgListThread(TJwEingaben eingaben, QObject* parent = nullptr);

    // 0 until the computation has run to its end, then 1.
    uint32_t Berechnet() const { return m_berechnet.load(); }
    // Asks the computation to stop after the list it is reading.
    void Anhalten() { m_anhalten = true; }

signals:
    // The latest state: list title, progress position and maximum.
    void Stand(const QString& dateiAnzeige, int fortschritt, int fortschrittMax);
    // The computation has ended; the result is handed over with it.
    void Fertig(std::shared_ptr<TJwErgebnis> ergebnis);

protected:
    void run() override; // Execute

private:
    void SetFortschritt(int position, int maximum) override;
    void SetDateiAnzeige(const QString& text) override;
    bool Abbrechen() const override { return m_anhalten.load(); }
    void melde(bool sofort);

    TJwEingaben m_eingaben;
    int Fortschritt = 0;
    int FortschrittMax = 0;
    QString DateiAnzeige;
    std::atomic<uint32_t> m_berechnet{0};
    std::atomic<bool> m_anhalten{false};
    QElapsedTimer m_takt;
    bool m_offen = false; // a change not yet reported
};

// The hand-over of both views: busy cursor, the worker started, the progress
// window shown modally until the worker ends, the result taken over into
// JwTabelle. Returns the worker's `Berechnet`. Without a progress window a
// temporary one is shown. `nichtGelesen` (may be null) gets the lists that could
// not be read. A view over JwTabelle still indexes the previous table: rebuild it
// before anything runs an event loop (a message box lets it paint).
uint32_t JwBerechnenMitFortschritt(TJwEingaben eingaben, TJwFsAnzeigeDlg* anzeige,
                                   QStringList* nichtGelesen = nullptr);
