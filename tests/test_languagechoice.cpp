// Which language the game speaks: the desktop's list read in its order, a
// region falling back to its language by Qt's rules, English ending the search,
// unknown and empty translations passed over.

#include "harness.h"

#include "platform/translations.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

namespace {

// A folder of translations: German (the build's own), German again under the
// name of Brazilian Portuguese, and a Dutch one with no text in it.
class Folder {
public:
    Folder()
    {
        // ZEMBROLT_TRANSLATIONS must name the folder that holds the built zembrolt_de.qm, since
        // both German catalogues here are copies of it.
        const QString german = qEnvironmentVariable("ZEMBROLT_TRANSLATIONS") + QStringLiteral("/zembrolt_de.qm");
        QFile::copy(german, scratch.filePath(QStringLiteral("zembrolt_de.qm")));
        QFile::copy(german, scratch.filePath(QStringLiteral("zembrolt_pt_BR.qm")));
        QFile empty(scratch.filePath(QStringLiteral("zembrolt_nl.qm")));
        empty.open(QIODevice::WriteOnly);
        // A catalogue's mark and nothing else.
        empty.write(QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd"));
    }
    QString path() const { return scratch.path(); }

private:
    // Deletes the folder and its files on destruction, so path() is good only while the Folder
    // lives.
    QTemporaryDir scratch;
};

// Keeps the variables a test changes and puts them back afterwards.
class Environment {
public:
    Environment()
    {
        // The set flag is kept beside the value because qgetenv alone does not tell an unset
        // variable from an empty one.
        for (const char* name : names)
            saved.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    }
    ~Environment()
    {
        // A variable that was unset is removed again, not left behind as an empty string.
        for (const Saved& entry : saved)
            if (entry.set)
                qputenv(entry.name, entry.value);
            else
                qunsetenv(entry.name);
    }
    // desktop() pairs these with its settings column by index, so both must keep the same order.
    static constexpr const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

private:
    struct Saved {
        const char* name;
        bool set;
        QByteArray value;
    };
    QList<Saved> saved;
};

} // namespace

// Qt Test runs each slot once for every row that its _data partner adds.
class LanguageChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void desktop_data()
    {
        QTest::addColumn<QStringList>("settings"); // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        QTest::addColumn<QStringList>("languages");
        // These variables are set to empty strings rather than unset, and must count as absent.
        QTest::newRow("nothing set") << QStringList{"", "", "", ""} << QStringList{};
        QTest::newRow("LANG alone") << QStringList{"", "", "", "de_DE.UTF-8"} << QStringList{"de_DE.UTF-8"};
        QTest::newRow("LC_MESSAGES over LANG")
            << QStringList{"", "", "fr_FR.UTF-8", "de_DE.UTF-8"} << QStringList{"fr_FR.UTF-8"};
        QTest::newRow("LC_ALL over both")
            << QStringList{"", "ja_JP.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8"} << QStringList{"ja_JP.UTF-8"};
        // The empty entry between the two colons is dropped, and LANG's locale still follows the
        // list, giving four entries.
        QTest::newRow("the LANGUAGE list first, in its order")
            << QStringList{"pt_PT:nl::de", "", "", "ru_RU.UTF-8"} << QStringList{"pt_PT", "nl", "de", "ru_RU.UTF-8"};
    }

    void desktop()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows gives its display languages");
#endif
        QFETCH(QStringList, settings);
        QFETCH(QStringList, languages);
        // Must come before the qputenv calls. Its destructor restores the variables even when the
        // comparison below fails and returns early.
        Environment keep;
        for (int index = 0; index < 4; ++index)
            qputenv(Environment::names[index], settings[index].toUtf8());
        QCOMPARE(desktoplanguages(), languages);
    }

    void choose_data()
    {
        QTest::addColumn<QStringList>("languages");
        // True when a catalogue with text is expected to be found, whichever name it was filed
        // under.
        QTest::addColumn<bool>("german");
        QTest::newRow("German") << QStringList{"de"} << true;
        QTest::newRow("a locale's full name") << QStringList{"de_DE.UTF-8"} << true;
        // The folder has no de_AT file, so de_AT has to come down to zembrolt_de.qm.
        QTest::newRow("a region takes its language") << QStringList{"de_AT"} << true;
        QTest::newRow("an unknown language is passed over") << QStringList{"xx", "de"} << true;
        QTest::newRow("one the game lacks is passed over") << QStringList{"sv_SE", "de"} << true;
        QTest::newRow("an empty translation is passed over") << QStringList{"nl", "de"} << true;
        // German is in the folder and second in the list, yet must not be reached.
        QTest::newRow("English ends the search") << QStringList{"en_GB", "de"} << false;
        QTest::newRow("C ends it too") << QStringList{"C.UTF-8", "de"} << false;
        // Only pt_BR is on disk, and a region may fall back to its bare language but not across to
        // another region.
        QTest::newRow("Portugal's Portuguese is not Brazil's") << QStringList{"pt_PT"} << false;
        // The file under this name holds German text, so German is also the locale expected
        // afterwards.
        QTest::newRow("Brazil's") << QStringList{"pt_BR"} << true;
        QTest::newRow("nothing known") << QStringList{"xx"} << false;
        QTest::newRow("no list") << QStringList{} << false;
    }

    void choose()
    {
        QFETCH(QStringList, languages);
        QFETCH(bool, german);
        Folder folder;
        // Declared after folder, so it is destroyed first, while the catalogue files still exist.
        Translations translations;
        QCOMPARE(translations.choose(languages, folder.path()), german);
        translations.install();
        const QString exit = QCoreApplication::translate("frmtitle", "Exit the game?");
        // With no translation installed, translate() hands back the source text, so a difference
        // means that the catalogue is in use.
        QCOMPARE(exit != QLatin1String("Exit the game?"), german);
        // The help page follows the language chosen.
        QCOMPARE(QLocale().language(), german ? QLocale::German : QLocale::English);
        // Installed translators serve the whole application, so they are taken out before the next
        // row runs.
        translations.remove();
    }
};

ZEMBROLT_TEST_MAIN(LanguageChoiceTest)
#include "test_languagechoice.moc"
