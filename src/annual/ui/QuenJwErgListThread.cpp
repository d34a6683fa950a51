/*
 * Runs the annual ranking on a worker thread and drives it from the window thread behind a modal
 * progress window. The computation reports through SetDateiAnzeige and SetFortschritt, both
 * funnelled into the throttled melde; run flushes what melde held back, then emits Fertig.
 * JwBerechnenMitFortschritt receives both signals queued, inside the progress window's exec loop.
 */
#include "annual/ui/QuenJwErgListThread.h"

#include "annual/ui/QuenJwFsAnzeige.h"

#include <QGuiApplication>
#include <memory>

namespace {
constexpr qint64 kMeldeAbstandMs = 34; // at most 30 reports a second
}

QuenJwErgListThread::QuenJwErgListThread(TJwEingaben eingaben, QObject* parent)
    : QThread(parent), m_eingaben(std::move(eingaben)) {}

void QuenJwErgListThread::run() {
    auto ergebnis = std::make_shared<TJwErgebnis>(BerechneJahreswertung(m_eingaben, this));
    // A change dropped by the throttle would otherwise never reach the window.
    if (m_offen)
        melde(true);
    m_berechnet = ergebnis->berechnet ? 1 : 0;
    emit Fertig(std::move(ergebnis));
}

void QuenJwErgListThread::melde(bool sofort) {
    m_offen = true;
    // Held back: m_offen stays set. The first report always passes, as the timer is not yet valid.
    if (!sofort && m_takt.isValid() && m_takt.elapsed() < kMeldeAbstandMs)
        return;
    m_takt.start();
    m_offen = false;
    emit Stand(DateiAnzeige, Fortschritt, FortschrittMax);
}

void QuenJwErgListThread::SetFortschritt(int position, int maximum) {
    Fortschritt = position;
    // A maximum of 0 keeps the previous one.
    if (maximum != 0)
        FortschrittMax = maximum;
    melde(false);
}

void QuenJwErgListThread::SetDateiAnzeige(const QString& text) {
    DateiAnzeige = text;
    melde(false);
}

uint32_t JwBerechnenMitFortschritt(TJwEingaben eingaben, TJwFsAnzeigeDlg* anzeige,
                                   QStringList* nichtGelesen) {
    std::unique_ptr<TJwFsAnzeigeDlg> eigene;
    if (!anzeige) {
        eigene = std::make_unique<TJwFsAnzeigeDlg>();
        anzeige = eigene.get();
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QuenJwErgListThread thread(std::move(eingaben));
    // The progress window keeps the previous run's title until the first list
    // of this run is read.
    QObject::connect(
        &thread, &QuenJwErgListThread::Stand, anzeige,
        [anzeige](const QString& titel, int position, int maximum) {
            if (!titel.isEmpty())
                anzeige->ZeigeDatei(titel);
            anzeige->ZeigeFortschritt(position, maximum);
        },
        Qt::QueuedConnection);
    std::shared_ptr<TJwErgebnis> ergebnis;
    QObject::connect(
        &thread, &QuenJwErgListThread::Fertig, anzeige,
        [&ergebnis, anzeige](std::shared_ptr<TJwErgebnis> e) {
            ergebnis = std::move(e);
            anzeige->Beenden();
        },
        Qt::QueuedConnection);
    // Before the start, so Esc and closing are refused from the worker's first report on.
    anzeige->Starten();
    thread.start();
    anzeige->exec();
    thread.wait();
    QGuiApplication::restoreOverrideCursor();
    const uint32_t berechnet = thread.Berechnet();
    if (berechnet && ergebnis) {
        if (nichtGelesen)
            *nichtGelesen = ergebnis->nichtGelesen;
        TakeOverJwResult(std::move(*ergebnis));
    }
    return berechnet;
}
