// Holds the INI engine against a deliberately simple model of the same rules (a list of lines, searched from the
// top on every call) on many generated files and edits.

#include "ini/IniFile.h"

#include <QList>
#include <QRandomGenerator>
#include <QTest>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == 0x1A;
}

QByteArray trimmed(QByteArray s)
{
    while (!s.isEmpty() && isBlank(s.front()))
        s.remove(0, 1);
    while (!s.isEmpty() && isBlank(s.back()))
        s.chop(1);
    return s;
}

QByteArray spacesTrimmed(QByteArray s)
{
    while (s.startsWith(' '))
        s.remove(0, 1);
    while (s.endsWith(' '))
        s.chop(1);
    return s;
}

class Model {
public:
    struct Line {
        QByteArray text;
        QByteArray eol;
    };

    explicit Model(const QByteArray& content)
    {
        qsizetype pos = 0;
        while (pos < content.size()) {
            qsizetype end = pos;
            while (end < content.size() && content[end] != '\r' && content[end] != '\n')
                ++end;
            QByteArray eol = content.mid(end, content.mid(end, 2) == "\r\n" ? 2 : 1);
            m_lines.append({content.mid(pos, end - pos), eol});
            pos = end + eol.size();
        }
        m_fileEol = !m_lines.isEmpty() && !m_lines[0].eol.isEmpty() ? m_lines[0].eol : QByteArray("\r\n");
    }

    QByteArray value(const QByteArray& section, const QByteArray& key) const
    {
        const int id = keyLine(findSection(spacesTrimmed(section)), spacesTrimmed(key));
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

    void setValue(const QByteArray& sectionArg, const QByteArray& keyArg, const QByteArray& value)
    {
        const QByteArray section = spacesTrimmed(sectionArg);
        const QByteArray key = spacesTrimmed(keyArg);
        const int header = findSection(section);
        if (header < 0) {
            if (!m_lines.isEmpty() && m_lines.last().eol.isEmpty())
                m_lines.last().eol = m_fileEol;
            m_lines.append({'[' + section + ']', m_fileEol});
            m_lines.append({key + '=' + value, m_fileEol});
            return;
        }
        const int id = keyLine(header, key);
        if (id >= 0) {
            const QByteArray t = trimmed(m_lines[id].text);
            const qsizetype eq = t.indexOf('=');
            if (eq >= 0 && trimmed(t.mid(eq + 1)) == value)
                return;
            m_lines[id].text = (eq < 0 ? t : trimmed(t.left(eq))) + '=' + value;
            if (m_lines[id].eol.isEmpty())
                m_lines[id].eol = m_fileEol;
            return;
        }
        int anchor = header;
        for (int i = header + 1; i < m_lines.size() && kind(i) != '['; ++i) {
            if (kind(i) == 'e')
                anchor = i;
        }
        if (m_lines[anchor].eol.isEmpty())
            m_lines[anchor].eol = m_fileEol;
        m_lines.insert(anchor + 1, {key + '=' + value, m_fileEol});
    }

    QByteArray bytes() const
    {
        QByteArray out;
        for (const Line& l : m_lines)
            out += l.text + l.eol;
        return out;
    }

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
            if (trimmed(h).compare(name, Qt::CaseInsensitive) == 0)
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
            if (trimmed(eq < 0 ? t : t.left(eq)).compare(key, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }

    QList<Line> m_lines;
    QByteArray m_fileEol;
};

const QList<QByteArray> kNames = {"a", "A", "sec", " Sec ", "s2", "b", "Key", "key"};
const QList<QByteArray> kValues = {"", "1", "v", " spaced ", "\"q\"", "'x", "a=b", "[x]", ";c", "True"};
const QList<QByteArray> kEols = {"\r\n", "\n", "\r"};

template <class T> const T& pick(QRandomGenerator& rng, const QList<T>& list)
{
    return list[rng.bounded(static_cast<int>(list.size()))];
}

QByteArray randomFile(QRandomGenerator& rng)
{
    QByteArray out;
    const int lines = rng.bounded(14);
    for (int i = 0; i < lines; ++i) {
        const QByteArray pad = rng.bounded(4) == 0 ? QByteArray(" \t") : QByteArray();
        switch (rng.bounded(7)) {
        case 0:
        case 1:
            out += pad + '[' + pick(rng, kNames) + ']' + (rng.bounded(3) == 0 ? "junk]" : "");
            break;
        case 2:
            out += pad + ';' + pick(rng, kNames) + "=c";
            break;
        case 3:
            out += pad;
            break;
        case 4:
            out += pad + pick(rng, kNames); // an entry without "="
            break;
        default:
            out += pad + pick(rng, kNames) + pad + '=' + pick(rng, kValues);
            break;
        }
        if (i + 1 < lines || rng.bounded(2))
            out += pick(rng, kEols);
    }
    return out;
}

QByteArray utf16le(const QByteArray& ascii)
{
    QByteArray out("\xFF\xFE", 2);
    for (char c : ascii) {
        out.append(c);
        out.append('\0');
    }
    return out;
}

} // namespace

class TestIniModel : public QObject {
    Q_OBJECT

private slots:
    void matchesModel();
};

void TestIniModel::matchesModel()
{
    QRandomGenerator rng(20261213);
    for (int round = 0; round < 3000; ++round) {
        const QByteArray content = randomFile(rng);
        // Every tenth file goes through the UTF-16 form of the same text.
        const bool wide = round % 10 == 0;
        auto encoded = [wide](const QByteArray& bytes) { return wide ? utf16le(bytes) : bytes; };
        IniFile file = IniFile::fromBytes(encoded(content));
        Model model(content);
        const int ops = rng.bounded(1, 8);
        for (int op = 0; op < ops; ++op) {
            const QByteArray section = pick(rng, kNames);
            const QByteArray key = pick(rng, kNames);
            if (rng.bounded(2)) {
                const QByteArray got = file.value(section, key);
                QVERIFY2(got == model.value(section, key),
                         qPrintable(QStringLiteral("read %1/%2 of %3")
                                        .arg(QString::fromLatin1(section), QString::fromLatin1(key),
                                             QString::fromLatin1(content.toPercentEncoding()))));
            } else {
                const QByteArray value = pick(rng, kValues).trimmed();
                QVERIFY(file.setValue(section, key, value).ok());
                model.setValue(section, key, value);
                QVERIFY2(
                    file.toBytes() == encoded(model.bytes()),
                    qPrintable(QStringLiteral("write %1/%2=%3 into %4 gave %5, expected %6")
                                   .arg(QString::fromLatin1(section), QString::fromLatin1(key),
                                        QString::fromLatin1(value), QString::fromLatin1(content.toPercentEncoding()),
                                        QString::fromLatin1(file.toBytes().toPercentEncoding()),
                                        QString::fromLatin1(model.bytes().toPercentEncoding()))));
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestIniModel)
#include "TestIniModel.moc"
