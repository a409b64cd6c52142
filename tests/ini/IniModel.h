// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A deliberately simple model of the INI rules of ini-behaviour.md for 8-bit files: a list of lines, searched from
// the top on every call. The engine is held against it by the model test and the fuzz target.

#include <QByteArray>
#include <QList>

namespace inimodel {

inline bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == 0x1A;
}

inline QByteArray trimmed(QByteArray s)
{
    while (!s.isEmpty() && isBlank(s.front()))
        s.remove(0, 1);
    while (!s.isEmpty() && isBlank(s.back()))
        s.chop(1);
    return s;
}

// Names match without regard to ASCII letter case only.
inline bool sameName(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// Whether a write of these arguments is refused because it would inject or hide lines (W9).
inline bool refused(const QByteArray& section, const QByteArray& key, const QByteArray& value)
{
    auto hasBreak = [](const QByteArray& v) { return v.contains('\r') || v.contains('\n') || v.contains('\0'); };
    if (hasBreak(section) || hasBreak(key) || hasBreak(value) || section.contains(']') || key.contains('='))
        return true;
    const QByteArray k = trimmed(key);
    return !k.isEmpty() && (k.front() == '[' || k.front() == ';');
}

class Model {
public:
    struct Line {
        QByteArray text;
        QByteArray eol;
        bool operator==(const Line&) const = default;
    };

    static QList<Line> split(const QByteArray& content)
    {
        QList<Line> lines;
        qsizetype pos = 0;
        while (pos < content.size()) {
            qsizetype end = pos;
            while (end < content.size() && content[end] != '\r' && content[end] != '\n')
                ++end;
            QByteArray eol = content.mid(end, content.mid(end, 2) == "\r\n" ? 2 : 1);
            lines.append({content.mid(pos, end - pos), eol});
            pos = end + eol.size();
        }
        return lines;
    }

    explicit Model(const QByteArray& content) : m_lines(split(content))
    {
        m_fileEol = !m_lines.isEmpty() && !m_lines[0].eol.isEmpty() ? m_lines[0].eol : QByteArray("\r\n");
    }

    QByteArray value(const QByteArray& section, const QByteArray& key) const
    {
        const int id = keyLine(findSection(trimmed(section)), trimmed(key));
        if (id < 0)
            return {};
        const QByteArray t = trimmed(m_lines[id].text);
        const qsizetype eq = t.indexOf('=');
        if (eq < 0)
            return {};
        QByteArray v = trimmed(t.mid(eq + 1));
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.mid(1, v.size() - 2);
        return v;
    }

    // False when the key already has the value (the file is not touched).
    bool setValue(const QByteArray& sectionArg, const QByteArray& keyArg, const QByteArray& value)
    {
        // Arguments are trimmed of the same blanks as the lines of the file.
        const QByteArray section = trimmed(sectionArg);
        const QByteArray key = trimmed(keyArg);
        const int header = findSection(section);
        if (header < 0) {
            if (!m_lines.isEmpty() && m_lines.last().eol.isEmpty())
                m_lines.last().eol = m_fileEol;
            m_lines.append({'[' + section + ']', m_fileEol});
            m_lines.append({key + '=' + value, m_fileEol});
            return true;
        }
        const int id = keyLine(header, key);
        if (id >= 0) {
            const QByteArray t = trimmed(m_lines[id].text);
            const qsizetype eq = t.indexOf('=');
            if (eq >= 0 && trimmed(t.mid(eq + 1)) == value)
                return false;
            m_lines[id].text = (eq < 0 ? t : trimmed(t.left(eq))) + '=' + value;
            if (m_lines[id].eol.isEmpty())
                m_lines[id].eol = m_fileEol;
            return true;
        }
        int anchor = header;
        for (int i = header + 1; i < m_lines.size() && kind(i) != '['; ++i) {
            if (kind(i) == 'e')
                anchor = i;
        }
        if (m_lines[anchor].eol.isEmpty())
            m_lines[anchor].eol = m_fileEol;
        // A lone CR before an empty line that ends in LF would join it into one CRLF.
        QByteArray eol = m_fileEol;
        if (eol == "\r" && anchor + 1 < m_lines.size() && m_lines[anchor + 1].text.isEmpty() &&
            m_lines[anchor + 1].eol == "\n")
            eol = "\r\n";
        m_lines.insert(anchor + 1, {key + '=' + value, eol});
        return true;
    }

    QByteArray bytes() const
    {
        QByteArray out;
        for (const Line& l : m_lines)
            out += l.text + l.eol;
        return out;
    }

    const QList<Line>& lines() const { return m_lines; }

private:
    char kind(int id) const
    {
        const QByteArray t = trimmed(m_lines[id].text);
        if (t.isEmpty())
            return ' ';
        return t.front() == '[' || t.front() == ';' ? t.front() : 'e';
    }

    int findSection(const QByteArray& name) const
    {
        for (int i = 0; i < m_lines.size(); ++i) {
            if (kind(i) != '[')
                continue;
            QByteArray h = trimmed(m_lines[i].text).mid(1);
            if (h.contains(']'))
                h = h.left(h.indexOf(']'));
            if (sameName(trimmed(h), name))
                return i;
        }
        return -1;
    }

    int keyLine(int header, const QByteArray& key) const
    {
        if (header < 0)
            return -1;
        for (int i = header + 1; i < m_lines.size() && kind(i) != '['; ++i) {
            if (kind(i) != 'e')
                continue;
            const QByteArray t = trimmed(m_lines[i].text);
            const qsizetype eq = t.indexOf('=');
            if (sameName(trimmed(eq < 0 ? t : t.left(eq)), key))
                return i;
        }
        return -1;
    }

    QList<Line> m_lines;
    QByteArray m_fileEol;
};

} // namespace inimodel
