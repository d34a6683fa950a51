/*
 * Formats annual result values and shows annual rows through a Qt table model in two layouts.
 * ShowUnsorted builds one column per result file, records each file's column in the file list, and
 * keeps only the rows that pass JwZeileSichtbar; ShowSorted builds fixed sum and mean columns and
 * shows every row in table order. Both keep a pointer to the caller's table, so that vector must
 * stay alive and unchanged while the model is used. m_rows maps a view row to a table index, and
 * cells set through SetCell override the computed text until the next Show or ClearRows.
 */
#include "annual/JwAnsicht.h"

#include "data/QuenAusgabeHilfen.h"
#include "data/QuenEinstellungen.h"

// An index outside 0-14 leaves the tenths and Teiler flags of the format as the struct initializes
// them.
TJwFormat JwFormatAusGlobalen(int scheibe) {
    TJwFormat f;
    if (scheibe >= 0 && scheibe < 15) {
        f.zehntel = CnfDat.Scheiben[scheibe].Zehntelwertung != 0;
        f.teilerScheibe = CnfDat.Scheiben[scheibe].Teilereingabe >= 1;
    }
    f.verein = CnfDat.VereinsnameAnzeigen != 0;
    f.namenReihenfolge = ZintDat.NamenReihenfolge;
    return f;
}

// A value of 0 or less means no result and gives an empty cell. Teiler values are hundredths: 1234
// gives "  12.3"; tenths: 95 gives " 9.5"; whole rings: 95 gives " 95".
QString JwWertText(int wert, bool teilerZeile, bool zehntel) {
    if (wert <= 0)
        return {};
    if (teilerZeile)
        return QString::asprintf("%6.1f", wert * 0.01);
    if (zehntel)
        return QString::asprintf("%4.1f", wert * 0.1);
    return QString::asprintf("%3d", wert);
}

// Mean of the positive results only. Example: results 80, 0, 90 give sum 170 over 2, that is
// 85.00, or 8.50 for a tenths target.
QString JwZeilenSchnittText(const _jwtln& z, bool zehntel) {
    float summe = 0.0f;
    int anzahl = 0;
    for (int w : z.Ergebnis)
        if (w > 0) {
            summe += static_cast<float>(w);
            ++anzahl;
        }
    if (anzahl == 0)
        return {};
    double wert = summe;
    // One scaling, as in the cells: a Teiler row is in hundredths whatever the
    // target's tenths say.
    if (z.Teilerwerte >= 1)
        wert *= 0.01;
    else if (zehntel)
        wert *= 0.1;
    return QString::asprintf("%6.2f", wert / anzahl);
}

// Whole rings come out as a plain number without padding, unlike the other cases.
QString JwSummeText(const _jwtln& z, bool zehntel) {
    if (z.Teilerwerte >= 1)
        return QString::asprintf("%6.2f", z.Summe * 0.01);
    if (zehntel)
        return QString::asprintf("%5.1f", z.Summe * 0.1);
    return QString::number(z.Summe);
}

// Scales like the cells: hundredths for a Teiler row, tenths for a tenths target, otherwise
// unchanged.
QString JwSchnittText(float schnitt, bool teilerZeile, bool zehntel) {
    double wert = schnitt;
    if (teilerZeile)
        wert *= 0.01;
    else if (zehntel)
        wert *= 0.1;
    return QString::asprintf("%5.2f", wert);
}

// With the filter on, a row stays only when at least one result is positive.
bool JwZeileSichtbar(const _jwtln& z, bool nurMitErgebnis) {
    if (!nurMitErgebnis)
        return true;
    for (int w : z.Ergebnis)
        if (w > 0)
            return true;
    return false;
}

void TJwAnsichtModell::ShowUnsorted(const std::vector<_jwtln>& tabelle,
                                    std::vector<_jergfilelist>& dateien, const TJwFormat& format,
                                    bool nurMitErgebnis) {
    beginResetModel();
    m_table = &tabelle;
    m_format = format;
    m_sorted = false;
    m_changed.clear();
    m_columns = {{QStringLiteral("SNr"), 30, false}, {QStringLiteral("Name"), 150, false}};
    if (format.verein)
        m_columns.push_back({QStringLiteral("Verein"), 150, false});
    // The value columns start at 2, or at 3 when the club is shown.
    m_firstValueColumn = static_cast<int>(m_columns.size());
    int spalte = 0;
    // The files are walked from the end, so the last file gets value column 0; Spalte is written
    // back so each file knows its column. Example: with three files the last gets 0 and the first
    // gets 2.
    for (auto it = dateien.rbegin(); it != dateien.rend(); ++it) {
        // Teiler values need the wider column: 60 instead of 35.
        m_columns.push_back({it->Titel, format.teilerScheibe ? 60 : 35, true});
        it->Spalte = spalte++;
    }
    m_lists = spalte;
    m_columns.push_back({QStringLiteral("Schnitt"), 50, false});
    m_rows.clear();
    for (std::size_t r = 0; r < tabelle.size(); ++r)
        if (JwZeileSichtbar(tabelle[r], nurMitErgebnis))
            m_rows.push_back(static_cast<int>(r));
    endResetModel();
}

void TJwAnsichtModell::ShowSorted(const std::vector<_jwtln>& tabelle, int anzahlBeste,
                                  const TJwFormat& format) {
    beginResetModel();
    m_table = &tabelle;
    m_format = format;
    m_sorted = true;
    m_changed.clear();
    // The first column, without title, holds the rank.
    m_columns = {{QString(), 23, false},
                 {QStringLiteral("SNr"), 30, false},
                 {QStringLiteral("Name"), 150, false}};
    if (format.verein)
        m_columns.push_back({QStringLiteral("Verein"), 150, false});
    m_firstValueColumn = static_cast<int>(m_columns.size());
    m_columns.push_back({QStringLiteral("Summe(%1)").arg(anzahlBeste), 67, true});
    m_columns.push_back({QStringLiteral("Schnitt(%1)").arg(anzahlBeste), 67, true});
    m_columns.push_back({QStringLiteral("Ergebnisse"), 40, true});
    m_columns.push_back({QStringLiteral("Schnitt gesamt"), 65, true});
    m_lists = 0;
    // Every row is shown in table order; no filter is applied in this layout.
    m_rows.resize(tabelle.size());
    for (std::size_t r = 0; r < tabelle.size(); ++r)
        m_rows[r] = static_cast<int>(r);
    endResetModel();
}

// Keeps columns and table pointer; only the rows and overridden cells go.
void TJwAnsichtModell::ClearRows() {
    beginResetModel();
    m_rows.clear();
    m_changed.clear();
    endResetModel();
}

// zeile is a view row, not a table index; the text stays until the next Show or ClearRows.
void TJwAnsichtModell::SetCell(int zeile, int spalte, const QString& text) {
    m_changed[{zeile, spalte}] = text;
    emit dataChanged(index(zeile, spalte), index(zeile, spalte), {Qt::DisplayRole});
}

const _jwtln& TJwAnsichtModell::Row(int zeile) const {
    return (*m_table)[static_cast<std::size_t>(m_rows[static_cast<std::size_t>(zeile)])];
}

// A file column beyond the row's results gives an empty cell; the column after the last file shows
// the row mean.
QString TJwAnsichtModell::unsortedText(const _jwtln& z, int spalte) const {
    if (spalte == 0)
        return QString::number(z.TlnNr);
    if (spalte == 1)
        return FormatTlnName(m_format.namenReihenfolge, z.Name);
    if (spalte < m_firstValueColumn)
        return z.Verein;
    const int liste = spalte - m_firstValueColumn;
    if (liste < m_lists)
        return liste < static_cast<int>(z.Ergebnis.size())
                   ? JwWertText(z.Ergebnis[static_cast<std::size_t>(liste)], z.Teilerwerte >= 1,
                                m_format.zehntel)
                   : QString();
    return JwZeilenSchnittText(z, m_format.zehntel);
}

QString TJwAnsichtModell::sortedText(int zeile, const _jwtln& z, int spalte) const {
    const bool teiler = z.Teilerwerte >= 1;
    switch (spalte) {
    case 0:
        // The rank is the view row plus one, so it is right only when the table is already in
        // ranking order.
        return QString::number(zeile + 1);
    case 1:
        return QString::number(z.TlnNr);
    case 2:
        return FormatTlnName(m_format.namenReihenfolge, z.Name);
    default:
        break;
    }
    switch (spalte - m_firstValueColumn) {
    case 0:
        return JwSummeText(z, m_format.zehntel);
    case 1:
        return JwSchnittText(z.Schnitt, teiler, m_format.zehntel);
    case 2:
        return QString::number(z.AnzahlErgebnisse);
    case 3:
        return JwSchnittText(z.SchnittGesamt, teiler, m_format.zehntel);
    default:
        return z.Verein; // the club column before the values
    }
}

QString TJwAnsichtModell::Text(int zeile, int spalte) const {
    // An overridden cell wins over the computed text.
    if (auto it = m_changed.find({zeile, spalte}); it != m_changed.end())
        return it->second;
    const _jwtln& z = Row(zeile);
    return m_sorted ? sortedText(zeile, z, spalte) : unsortedText(z, spalte);
}

int TJwAnsichtModell::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int TJwAnsichtModell::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant TJwAnsichtModell::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return Text(index.row(), index.column());
    // Each column's zentriert flag decides centred or left alignment.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(m_columns[static_cast<std::size_t>(index.column())].zentriert
                                       ? Qt::Alignment(Qt::AlignCenter)
                                       : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    return {};
}

QVariant TJwAnsichtModell::headerData(int section, Qt::Orientation o, int role) const {
    // Only the horizontal header has content; vertical headers and sections out of range give
    // nothing.
    if (o != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const TJwSpalte& s = m_columns[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole)
        return s.titel;
    // The tooltip is given only for columns with a title, so the rank column has none.
    if (role == Qt::ToolTipRole && !s.titel.isEmpty())
        return s.titel; // a list's whole title over its narrow column
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(s.zentriert ? Qt::Alignment(Qt::AlignCenter)
                                               : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    return {};
}
