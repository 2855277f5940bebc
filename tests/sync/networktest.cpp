// SPDX-FileCopyrightText: 2026 The Vennor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sync facing servers that misbehave: credentials kept to the linked origin, hrefs kept
// inside the address book, answers and time bounded, a refused password asked for again.

#include "support/davserver.h"
#include "support/hostileserver.h"
#include "support/messagelog.h"
#include "support/modaldriver.h"
#include "support/synchome.h"
#include "support/tempfolders.h"
#include "support/testregistry.h"

#include "cli/commandline.h"
#include "core/textfile.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/sync/linkdialog.h"
#include "gui/sync/synccontroller.h"
#include "sync/davhref.h"
#include "sync/origin.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <sys/resource.h>

using namespace vennor;
using namespace vennor::test;
using Answer = HostileServer::Answer;

namespace {

QByteArray response(const QByteArray& href, const QByteArray& props)
{
    return "<d:response><d:href>" + href + "</d:href><d:propstat><d:prop>" + props +
           "</d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>";
}

QByteArray multistatus(const QByteArray& responses, const QByteArray& extra = {})
{
    return R"(<?xml version="1.0"?><d:multistatus xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:carddav" xmlns:cs="http://calendarserver.org/ns/">)" +
           responses + extra + "</d:multistatus>";
}

const QByteArray kAddressBook = "<d:resourcetype><d:collection/><c:addressbook/></d:resourcetype>";

// A phone book "Home" in fresh folders, linked to url (unless empty), with vennor.ini
// holding ini.
struct LinkedHome
{
    LinkedHome(const QString& url, const QByteArray& ini = {})
    {
        folders.writeSettings({"1", "Home"});
        folders.writePhoneBook("Home", "ann\r\n0111\r\n)\r\n");
        SyncState state;
        state.url = url;
        state.user = "alice";
        state.token = "t1";
        state.ctag = "c1";
        if (!url.isEmpty()) {
            state.save(statePath());
        }
        QFile file(folders.root() + "/config/vennor/vennor.ini");
        if (!ini.isEmpty() && file.open(QIODevice::WriteOnly)) {
            file.write("[sync]\n" + ini);
        }
    }
    QString statePath() const { return SyncState::pathFor(folders.phoneBook("Home")); }
    // The book and what the state file says of the server.
    QByteArray files() const
    {
        const SyncState state = SyncState::load(statePath())->value();
        return folders.readPhoneBook("Home") + (state.token + state.ctag).toUtf8() +
               QByteArray::number(state.entries.size());
    }

    TempFolders folders;
};

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

class NetworkTest : public QObject
{
    Q_OBJECT

private slots:
    void hrefsStayUnderTheAddressBook_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("under");
        const QString none;
        QTest::newRow("relative") << "a.vcf"
                                  << "/u/book/a.vcf";
        QTest::newRow("absolute path") << "/u/book/a%20b.vcf"
                                       << "/u/book/a%20b.vcf";
        QTest::newRow("unencoded") << "/u/book/j \u00f6.vcf"
                                   << "/u/book/j%20%C3%B6.vcf";
        QTest::newRow("same origin") << "http://dav.test:8080/u/book/a.vcf"
                                     << "/u/book/a.vcf";
        QTest::newRow("another port") << "http://dav.test:9090/u/book/a.vcf" << none;
        QTest::newRow("another host") << "http://evil.test:8080/u/book/a.vcf" << none;
        QTest::newRow("https") << "https://dav.test:8080/u/book/a.vcf" << none;
        QTest::newRow("network path") << "//evil.test/u/book/a.vcf" << none;
        QTest::newRow("user info") << "http://x:y@dav.test:8080/u/book/a.vcf" << none;
        QTest::newRow("dot dot") << "/u/book/../../admin/b.vcf" << none;
        QTest::newRow("dot dot under") << "/u/book/x/../a.vcf" << none;
        QTest::newRow("encoded dots") << "/u/book/%2e%2e/%2E%2e/admin/b.vcf" << none;
        QTest::newRow("encoded slash") << "/u/book/..%2fadmin.vcf" << none;
        QTest::newRow("backslash") << "/u/book/..\\admin.vcf" << none;
        QTest::newRow("sibling") << "/u/bookish/a.vcf" << none;
        QTest::newRow("the book") << "/u/book/" << none;
        QTest::newRow("query") << "/u/book/a.vcf?x=1" << none;
        QTest::newRow("control") << "/u/book/a\x1b.vcf" << none;
    }
    void hrefsStayUnderTheAddressBook()
    {
        QFETCH(QString, href);
        QFETCH(QString, under);
        const auto found = hrefUnder("http://dav.test:8080/u/book/", href);
        QCOMPARE(found.value_or(QString()), under);
        QCOMPARE(found.has_value(), !under.isEmpty());
    }

    void urlsTypedToLink()
    {
        const auto bare = carddav::linkAddress("dav.example.org/u/book/");
        QCOMPARE(bare->url.toString(), "https://dav.example.org/u/book/");
        const auto written = carddav::linkAddress("http://ann:s3cret@127.0.0.1:5232/u/");
        QCOMPARE(written->url.toString(), "http://127.0.0.1:5232/u/");
        QCOMPARE(written->user, "ann");
        QCOMPARE(written->password.value_or(""), "s3cret");
        QVERIFY(!carddav::linkAddress("ftp://dav.example.org/"));
        QVERIFY(carddav::unencryptedRemote(QUrl("http://dav.example.org/")));
        QVERIFY(!carddav::unencryptedRemote(QUrl("http://127.0.0.1:5232/")));
        QVERIFY(!carddav::unencryptedRemote(QUrl("http://[::1]:5232/")));
        QVERIFY(!carddav::unencryptedRemote(QUrl("https://dav.example.org/")));
        const auto downgrade = carddav::foreignTarget(QUrl("https://dav.example.org/"),
                                                      QUrl("http://dav.example.org:443/u/"));
        QVERIFY(downgrade && downgrade->contains("unencrypted http://dav.example.org:443/u/"));
        const auto shown = carddav::foreignTarget(QUrl("https://dav.example.org/"),
                                                  QUrl("https://evil.test/\u202e\x1b]0;x"));
        QVERIFY(shown && shown->contains("https://evil.test/%E2%80%AE%1B]0;x"));
        QVERIFY(!carddav::foreignTarget(QUrl("https://dav.example.org/"),
                                        QUrl("https://DAV.example.org:443/u/")));
        QCOMPARE(withoutUserInfo("https://ann:pw@dav.example.org/u/"),
                 "https://dav.example.org/u/");
    }

    void linkFollowsNothingToAnotherOrigin_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("linked");
        for (const char* way : {"301", "307", "principal", "home set", "address book href"}) {
            QTest::newRow(way) << QString(way) << false;
        }
        QTest::newRow("redirect on the same origin") << "same" << true;
    }
    void linkFollowsNothingToAnotherOrigin()
    {
        QFETCH(QString, way);
        QFETCH(bool, linked);
        HostileServer elsewhere([](const HostileServer::Request& request) {
            return Answer::xml(multistatus(response(request.path, kAddressBook)));
        });
        const QByteArray other = elsewhere.origin() + "/dav/";
        HostileServer home([&](const HostileServer::Request& request) -> Answer {
            if (request.path == "/book/") {
                return Answer::xml(multistatus(response("/book/", kAddressBook)));
            }
            if (request.path == "/home/") {
                return Answer::xml(multistatus(response("/home/", "<d:resourcetype/>") +
                                               response(other, kAddressBook)));
            }
            if (way == "same") {
                return Answer::redirect(301, "/book/");
            }
            if (way == "301" || way == "307") {
                return Answer::redirect(way.toInt(), other);
            }
            const QByteArray property =
                way == "principal" ? "d:current-user-principal" : "c:addressbook-home-set";
            const QByteArray href = way == "address book href" ? "/home/" : other;
            return Answer::xml(multistatus(response("/", "<" + property + "><d:href>" + href +
                                                             "</d:href></" + property + ">")));
        });
        TempFolders folders;
        folders.writeSettings({"1", "Home"});
        folders.writePhoneBook("Home", ")\r\n");
        const auto [status, text] =
            runCommandLine({"--link", home.origin() + "/", "--user", "alice"}, "secret\n");
        QVERIFY(!home.requests().isEmpty());
        QCOMPARE(elsewhere.requests().size(), 0);
        QCOMPARE(status, linked ? 0 : 1);
        QVERIFY2(linked ? text.contains("Linked Home to " + home.origin() + "/book/")
                        : text.contains(elsewhere.origin() + "/dav/") &&
                              text.contains("Link that URL directly"),
                 qPrintable(text));
        QCOMPARE(QFile::exists(SyncState::pathFor(folders.phoneBook("Home"))), linked);
    }

    void linkDialogFollowsNothingToAnotherOrigin()
    {
        HostileServer elsewhere;
        HostileServer home([&](const HostileServer::Request&) {
            return Answer::redirect(307, elsewhere.origin() + "/dav/");
        });
        TempFolders folders;
        folders.writeSettings({"1", "Home"});
        folders.writePhoneBook("Home", ")\r\n");
        MessageLog messages;
        SharedState state;
        MainWindow window(state);
        MemoryPasswords passwords;
        SyncController sync(window, passwords);
        ModalDriver driver;
        driver.whenShown<LinkDialog>([&](LinkDialog* dialog) {
            clickAndType(dialog, "syncUrl", home.origin() + "/");
            clickAndType(dialog, "syncUser", "alice");
            clickAndType(dialog, "syncPassword", "secret");
            clickButton(dialog, "linkOk");
        });
        window.findChild<QAction*>("Link_server")->trigger();
        QVERIFY(driver.waitAllHandled());
        QTRY_COMPARE_WITH_TIMEOUT(messages.count(), 1, 10000);
        QCOMPARE(messages.last().text, "Home was not linked.");
        QVERIFY(messages.last().informative.contains(elsewhere.origin() + "/dav/"));
        QCOMPARE(home.requests().size(), 1);
        QCOMPARE(elsewhere.requests().size(), 0);
        QVERIFY(!QFile::exists(SyncState::pathFor(folders.phoneBook("Home"))));
    }

    void hrefsOutsideAreNeitherFetchedNorDeleted()
    {
        HostileServer elsewhere;
        const QByteArray away = elsewhere.origin() + "/u/book/";
        HostileServer home([&](const HostileServer::Request& request) -> Answer {
            if (request.method == "PROPFIND") {
                return Answer::xml(
                    multistatus(response("/u/book/", "<cs:getctag>c2</cs:getctag>")));
            }
            if (request.method == "REPORT" && request.body.contains("sync-collection")) {
                const QByteArray etag = "<d:getetag>\"e\"</d:getetag>";
                return Answer::xml(multistatus(response(away + "y.vcf", etag) +
                                                   response("/u/book/../../admin/z.vcf", etag) +
                                                   response("/u/book/%2e%2e/w.vcf", etag),
                                               "<d:sync-token>t2</d:sync-token>"));
            }
            return Answer::xml(multistatus({}));
        });
        SyncHome a(home.origin() + "/u/book/");
        SyncState state = SyncState::load(SyncState::pathFor(a.path()))->value();
        state.token = "t1";
        for (const QString& href : {QString(away + "x.vcf"), QString("/u/book/../../admin/b.vcf"),
                                    QString("/u/book/%2e%2e/%2e%2e/admin/c.vcf")}) {
            // Deleted here, as far as the file says.
            state.entries.insert(href, {href, "\"e\"", href.right(5), "f", {}});
            state.deleted.insert(href);
        }
        QVERIFY(state.save(SyncState::pathFor(a.path())));
        carddav::SyncReport report;
        QVERIFY(a.sync("secret", &report));
        QCOMPARE(elsewhere.requests().size(), 0);
        for (const HostileServer::Request& request : home.requests()) {
            QVERIFY2(request.method != "DELETE" && request.method != "GET" &&
                         !request.body.contains("admin") && !request.body.contains("%2e"),
                     request.method + " " + request.path + " " + request.body);
        }
        QCOMPARE(report.removedThere, 0);
        QCOMPARE(report.outside.size(), 6);
        QVERIFY(report.summary().contains("Ignored, as outside the address book: "));
        QVERIFY(report.summary().contains(away + "x.vcf"));
    }

    void userInfoIsTakenOutOfTheUrl()
    {
        DavServer server(DavServer::Kind::radicale);
        QVERIFY(server.start());
        TempFolders folders;
        folders.writeSettings({"1", "Home"});
        folders.writePhoneBook("Home", "ann\r\n0111\r\n)\r\n");
        QString written = server.addressBook();
        written.replace("http://", "http://alice:secret@");
        const auto [linkStatus, linkText] = runCommandLine({"--link", written});
        QCOMPARE(linkStatus, 0);
        QVERIFY2(linkText.contains("Linked Home to " + server.addressBook()), qPrintable(linkText));
        const QString statePath = SyncState::pathFor(folders.phoneBook("Home"));
        QFile state(statePath);
        QVERIFY(state.open(QIODevice::ReadOnly));
        const QByteArray stored = state.readAll();
        QVERIFY2(!stored.contains("secret") && !stored.contains("alice:"), stored);
        state.close();

        // A state file written by hand with the password in its URL.
        QVERIFY(QFile::remove(statePath));
        QVERIFY(textfile::rewrite(statePath,
                                  R"({"url":")" + written.toUtf8() + R"(","user":"alice"})"));
        const auto [syncStatus, syncText] = runCommandLine({"--sync"}, "secret\n");
        QCOMPARE(syncStatus, 0);
        QVERIFY2(syncText.contains("Home synced with " + server.addressBook()) &&
                     !syncText.contains("secret"),
                 qPrintable(syncText));
        QCOMPARE(cardCount(server.addressBook()), 1);

        // The same URL in the link dialog, the user name and password fields left empty.
        QVERIFY(QFile::remove(statePath));
        MessageLog messages;
        SharedState shared;
        MainWindow window(shared);
        MemoryPasswords passwords;
        SyncController sync(window, passwords);
        ModalDriver driver;
        driver.whenShown<LinkDialog>([&](LinkDialog* dialog) {
            clickAndType(dialog, "syncUrl", written);
            clickButton(dialog, "linkOk");
        });
        window.findChild<QAction*>("Link_server")->trigger();
        QVERIFY(driver.waitAllHandled());
        QTRY_VERIFY_WITH_TIMEOUT(sync.statusText().startsWith("Synced"), 10000);
        QCOMPARE(passwords.kept,
                 (QHash<QString, QString>{{"alice@" + server.addressBook(), "secret"}}));
        QVERIFY(state.open(QIODevice::ReadOnly) && !state.readAll().contains("secret"));
    }

    void plainHttpAndBareUrls()
    {
        // The plain server never answers a TLS handshake: the request's deadline ends it.
        LinkedHome folders(QString(), "requestTimeoutSeconds=2\n");
        const auto [status, text] =
            runCommandLine({"--link", "http://dav.invalid/", "--user", "ann"}, "secret\n");
        QCOMPARE(status, 2);
        QVERIFY2(text.contains(carddav::unencryptedWarning()) && text.contains("--insecure"),
                 qPrintable(text));

        // Without a scheme the URL is https: the password never goes out in the clear.
        HostileServer plain([](const HostileServer::Request&) {
            return Answer::xml(multistatus(response("/", kAddressBook)));
        });
        const QString bare = "127.0.0.1:" + QString::number(plain.port()) + "/";
        const auto [bareStatus, bareText] =
            runCommandLine({"--link", bare, "--user", "alice"}, "secret\n");
        QCOMPARE(bareStatus, 1);
        QCOMPARE(plain.authorized(), 0);
        QVERIFY(!QFile::exists(folders.statePath()));

        MessageLog messages;
        messages.answerNext(MessageBox::Answer::Cancel);
        SharedState state;
        MainWindow window(state);
        MemoryPasswords passwords;
        SyncController sync(window, passwords);
        ModalDriver driver;
        driver.whenShown<LinkDialog>([&](LinkDialog* dialog) {
            clickAndType(dialog, "syncUrl", "http://dav.invalid/");
            clickAndType(dialog, "syncUser", "ann");
            clickButton(dialog, "linkOk");
        });
        window.findChild<QAction*>("Link_server")->trigger();
        QVERIFY(driver.waitAllHandled());
        QCOMPARE(messages.count(), 1);
        QVERIFY(messages.last().text.startsWith(carddav::unencryptedWarning()));
        QVERIFY(!sync.statusText().startsWith("Looking"));
        QVERIFY(!QFile::exists(folders.statePath()));
    }

    void boundedAnswersEndTheSync_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("limit");
        QTest::newRow("endless answer") << QByteArray("maxResponseMB=4\n") << "endless"
                                        << "maxResponseMB";
        QTest::newRow("endless sync") << QByteArray("maxSyncMB=3\n") << "endless"
                                      << "maxSyncMB";
        QTest::newRow("card") << QByteArray("maxCardKB=1\n") << "card"
                              << "maxCardKB";
        QTest::newRow("card by GET") << QByteArray("maxCardKB=1\n") << "get"
                                     << "maxCardKB";
        QTest::newRow("dripping answer") << QByteArray("requestTimeoutSeconds=1\n") << "drip"
                                         << "requestTimeoutSeconds";
        QTest::newRow("slow sync") << QByteArray("syncTimeoutSeconds=1\n") << "drip"
                                   << "syncTimeoutSeconds";
    }
    void boundedAnswersEndTheSync()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, what);
        QFETCH(QString, limit);
        HostileServer home([&](const HostileServer::Request& request) -> Answer {
            if (what == "endless") {
                return Answer::endless();
            }
            if (what == "drip") {
                return Answer::drip(200);
            }
            if (request.method == "PROPFIND") {
                return Answer::xml(multistatus(response("/u/", "<cs:getctag>c2</cs:getctag>")));
            }
            const QByteArray card =
                "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Big\r\nNOTE:" + QByteArray(4000, 'x') +
                "\r\nEND:VCARD\r\n";
            if (what == "get") { // listed alone, refused a multiget, fetched by GET
                return request.method == "GET" ? Answer{200, {}, card}
                       : request.body.contains("multiget")
                           ? Answer{400, {}, {}}
                           : Answer::xml(multistatus(
                                 response("/u/big.vcf", "<d:getetag>\"1\"</d:getetag>")));
            }
            return Answer::xml(
                multistatus(response("/u/big.vcf", "<d:getetag>\"1\"</d:getetag><c:address-data>" +
                                                       card + "</c:address-data>"),
                            "<d:sync-token>t2</d:sync-token>"));
        });
        LinkedHome linked(home.origin() + "/u/", ini);
        const QByteArray before = linked.files();
        const long peak = peakKilobytes();
        QElapsedTimer clock;
        clock.start();
        const auto [status, text] = runCommandLine({"--sync"}, "secret\n");
        QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(status, 1);
        QVERIFY2(text.contains("sync of Home failed") && text.contains(limit), qPrintable(text));
        QVERIFY(peakKilobytes() - peak < 100 * 1024L);
        QCOMPARE(linked.files(), before);
    }

    void windowForgetsARefusedPassword()
    {
        DavServer server(DavServer::Kind::radicale);
        QVERIFY(server.start());
        LinkedHome linked(server.addressBook());
        MessageLog messages;
        SharedState state;
        MainWindow window(state);
        MemoryPasswords passwords;
        const QString key = "alice@" + server.addressBook();
        passwords.kept.insert(key, "wrong");
        SyncController sync(window, passwords);
        sync.syncNow(true);
        QTRY_VERIFY_WITH_TIMEOUT(!sync.running(), 10000);
        QVERIFY(sync.statusText().endsWith("refused the user name or password."));
        QVERIFY(!passwords.kept.contains(key));
        passwords.whenAsked = "secret";
        sync.syncNow(true);
        QTRY_VERIFY_WITH_TIMEOUT(sync.statusText().startsWith("Synced"), 10000);
        QCOMPARE(cardCount(server.addressBook()), 1);
    }

    void windowLinksAgainAfterAStoppedSync()
    {
        HostileServer home([](const HostileServer::Request&) { return Answer::drip(100); });
        LinkedHome linked(home.origin() + "/u/", "syncTimeoutSeconds=1\n");
        MessageLog messages;
        SharedState state;
        MainWindow window(state);
        MemoryPasswords passwords;
        passwords.whenAsked = "secret";
        SyncController sync(window, passwords);
        sync.syncNow();
        QVERIFY(sync.running());
        QTRY_VERIFY_WITH_TIMEOUT(!sync.running(), 5000);
        QVERIFY(sync.statusText().contains("syncTimeoutSeconds"));
        messages.answerNext(MessageBox::Answer::Cancel);
        window.findChild<QAction*>("Link_server")->trigger();
        QVERIFY(messages.last().text.startsWith("Home is linked to " + home.origin()));
    }
};

VENNOR_TEST(NetworkTest)
#include "networktest.moc"
