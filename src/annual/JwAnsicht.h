#pragma once
// What the annual ranking window shows, window-free: the texts of its cells
// (shared with the exports and the printout) and the table model of its two
// views, which computes each cell when it is drawn, so a table of 999 rows and
// hundreds of lists opens at once.
#include "annual/QuenJahreswertungDaten.h"

#include <QAbstractTableModel>
#include <QString>
#include <map>
#include <vector>

// How the values of the shown target are written.
struct TJwFormat {
    bool zehntel = false;       // the target counts tenths
    bool teilerScheibe = false; // the target is a Teiler target
    bool verein = false;        // the club column is shown
    int namenReihenfolge = 0;   // FormatTlnName's order
};
// The format of settings target `scheibe` and the display settings.
TJwFormat JwFormatAusGlobalen(int scheibe);

// One list value of the unsorted view: "" for 0 or less, a Teiler row's
// hundredths as "%6.1f", tenths as "%4.1f", whole rings as "%3d".
QString JwWertText(int wert, bool teilerZeile, bool zehntel);
// The average of the row's values above 0 ("%6.2f"), scaled once: hundredths
// for a Teiler row, else tenths when the target counts them. "" without a value.
QString JwZeilenSchnittText(const _jwtln& z, bool zehntel);
// The sorted view's sum ("%6.2f" Teiler, "%5.1f" tenths, "%d") and averages ("%5.2f").
QString JwSummeText(const _jwtln& z, bool zehntel);
QString JwSchnittText(float schnitt, bool teilerZeile, bool zehntel);

// Whether the unsorted view shows a row: always, or with `nurMitErgebnis` only
// when one of its values is above 0.
bool JwZeileSichtbar(const _jwtln& z, bool nurMitErgebnis);

struct TJwSpalte {
    QString titel;
    int breite = 0;
    bool zentriert = false;
};

class TJwAnsichtModell : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The unsorted view: one column per list (oldest first), the shown rows of the
    // table; sets each list's `Spalte`.
    void ShowUnsorted(const std::vector<_jwtln>& tabelle, std::vector<_jergfilelist>& dateien,
                      const TJwFormat& format, bool nurMitErgebnis);
    // The sorted view: place, number, name, [club], sum, average, count, overall average.
    void ShowSorted(const std::vector<_jwtln>& tabelle, int anzahlBeste, const TJwFormat& format);
    // Removes the rows, keeps the columns.
    void ClearRows();
    // Shows `text` in one cell until the view is built again.
    void SetCell(int zeile, int spalte, const QString& text);

    bool IsSorted() const { return m_sorted; }
    // A column of one result list in the unsorted view: as wide as its values, so
    // that the lists of a period stand side by side; its title (the list's
    // heading) may be cut.
    bool IsListColumn(int spalte) const {
        return !m_sorted && spalte >= m_firstValueColumn && spalte < m_firstValueColumn + m_lists;
    }
    const std::vector<TJwSpalte>& Columns() const { return m_columns; }
    // The table row shown in view row `zeile`.
    const _jwtln& Row(int zeile) const;
    QString Text(int zeile, int spalte) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

private:
    QString unsortedText(const _jwtln& z, int spalte) const;
    QString sortedText(int zeile, const _jwtln& z, int spalte) const;

    const std::vector<_jwtln>* m_table = nullptr;
    std::vector<int> m_rows; // table row of each view row
    std::vector<TJwSpalte> m_columns;
    TJwFormat m_format;
    bool m_sorted = false;
    int m_firstValueColumn = 0;
    int m_lists = 0;
    std::map<std::pair<int, int>, QString> m_changed;
};
