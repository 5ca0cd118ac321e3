/*
 * Test helpers for the update check: a loopback HTTP server that serves fixed bodies and records
 * each requested path, an address where no server listens, Ed25519 key generation, signing and PEM
 * export through OpenSSL, and zip archive building through libzip. A test registers bodies with
 * serve() before the code under test connects to address(). It then checks requested() to see
 * which paths were asked for and in what order. Signatures made with Sign() pair with the public
 * key from PublicPem() of the same key.
 */
#pragma once

// A local HTTP server, an Ed25519 test key and zip archives for the tests of
// the update check. Nothing here ever leaves 127.0.0.1; the keys live only in
// memory and in the test's temporary folders.
#include "support/testenvironment.h"

#include <QFile>
#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <zip.h>

#include <memory>
#include <sys/stat.h>

namespace korvane::test {

// A one-connection-at-a-time HTTP server on 127.0.0.1 answering GET
// requests from a table of paths; every other path is 404.
class LocalHttpServer {
public:
    LocalHttpServer() {
        // Listening without a port lets the system pick a free one, so address() must be read
        // after construction to learn it.
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                // Using the socket as the context object ties the connection's lifetime to the
                // socket, so the lambda is dropped when deleteLater destroys it.
                QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                 [this, socket] { answer(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString address() const {
        return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
    }
    void serve(const QString &path, const QByteArray &body) { m_files.insert(path, body); }
    QStringList requested() const { return m_requested; }

private:
    // Data can arrive in several readyRead chunks, so bytes collect per socket in m_pending until
    // the blank line that ends the headers. Any request body is ignored.
    void answer(QTcpSocket *socket) {
        QByteArray &request = m_pending[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        // The path is the second space-separated token of the request line, e.g. "GET /update.json
        // HTTP/1.1" gives "/update.json", query string included, so served paths must match it
        // exactly.
        const QString path = QString::fromLatin1(request.split(' ').value(1));
        // The buffer is dropped before replying, so later bytes on the same socket would start a
        // fresh request.
        m_pending.remove(socket);
        m_requested << path;
        QByteArray reply;
        if (m_files.contains(path)) {
            const QByteArray body = m_files.value(path);
            reply =
                "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
        } else {
            reply = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        }
        socket->write(reply);
        // Every reply says Connection: close and the server closes after writing, so each request
        // needs its own connection.
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QString, QByteArray> m_files;
    // Partial request bytes keyed by socket; an entry is removed once its headers are complete.
    QHash<QTcpSocket *, QByteArray> m_pending;
    QStringList m_requested;
};

// An address on this machine where nobody listens.
inline QString DeadServer() {
    // Binding a free port and closing it at once yields a port that, right after, has no listener,
    // so connections to it are refused.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

struct PkeyFree {
    void operator()(EVP_PKEY *k) const { EVP_PKEY_free(k); }
};
using Key = std::unique_ptr<EVP_PKEY, PkeyFree>;

// EXPECT rather than ASSERT is used, so a failed generation still returns, possibly holding a null
// key.
inline Key NewKey() {
    EVP_PKEY *key = nullptr;
    EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    EXPECT_EQ(EVP_PKEY_keygen_init(ctx), 1);
    EXPECT_EQ(EVP_PKEY_keygen(ctx, &key), 1);
    EVP_PKEY_CTX_free(ctx);
    return Key(key);
}

// Ed25519 signs in one shot with no separate digest, which is why the digest argument is null and
// EVP_DigestSign gets the whole message. The signature is always 64 bytes.
inline QByteArray Sign(EVP_PKEY *key, const QByteArray &bytes) {
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    EXPECT_EQ(EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key), 1);
    size_t length = 64;
    QByteArray signature(64, '\0');
    EXPECT_EQ(EVP_DigestSign(ctx, reinterpret_cast<unsigned char *>(signature.data()), &length,
                             reinterpret_cast<const unsigned char *>(bytes.constData()),
                             size_t(bytes.size())),
              1);
    EVP_MD_CTX_free(ctx);
    return signature;
}

// Writes the public half as a PEM SubjectPublicKeyInfo block; the bytes are copied into the
// QByteArray before BIO_free releases the memory they point into.
inline QByteArray PublicPem(EVP_PKEY *key) {
    BIO *bio = BIO_new(BIO_s_mem());
    EXPECT_EQ(PEM_write_bio_PUBKEY(bio, key), 1);
    char *data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    QByteArray pem(data, int(n));
    BIO_free(bio);
    return pem;
}

// A zip archive of the given entries (name, bytes, unix mode; mode 0 keeps
// the library's default).
struct Entry {
    const char *name;
    QByteArray bytes;
    mode_t mode = 0;
};
// libzip writes archives to a file on zip_close, so the archive is built in a temporary folder and
// read back before the folder is removed at the end of this function.
inline QByteArray ZipOf(const QList<Entry> &entries) {
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("a.zip")));
    int error = 0;
    zip_t *zip = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(zip, nullptr);
    for (const Entry &e : entries) {
        zip_int64_t index = 0;
        // A name ending in '/' becomes a directory entry and its bytes are ignored.
        if (QByteArray(e.name).endsWith('/')) {
            index = zip_dir_add(zip, e.name, ZIP_FL_ENC_UTF_8);
        } else {
            // With freep set to 0 libzip does not own the buffer; it reads it at zip_close, which
            // works because the entries, and their bytes, outlive this call.
            zip_source_t *source =
                zip_source_buffer(zip, e.bytes.constData(), zip_uint64_t(e.bytes.size()), 0);
            index = zip_file_add(zip, e.name, source, ZIP_FL_ENC_UTF_8);
        }
        EXPECT_GE(index, 0) << e.name;
        // For ZIP_OPSYS_UNIX the unix st_mode lives in the upper 16 bits of the external
        // attributes, hence the shift.
        if (e.mode != 0)
            zip_file_set_external_attributes(zip, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(e.mode) << 16);
    }
    EXPECT_EQ(zip_close(zip), 0);
    return test::fileBytes(dir.filePath(QStringLiteral("a.zip")));
}

} // namespace korvane::test
