/*
 * Packs firmware images into encrypted files and checks what DecodeFirmware makes of them: the
 * returned count, the outputs and the diagnostic lines, which are compared whole. The pass phrase
 * reaches the decoder through its constructor, the key string through decode. A file is a row of
 * images, each a 1024-byte header and its data, read until no bytes are left or a check fails;
 * images before the failure are kept. DiagnosticCapture is created before decode so that it holds
 * the lines printed there.
 */
#include "Crc.h"
#include "DecodeFirmware.h"
#include "DiagnosticCapture.h"
#include "FirmwarePacker.h"

#include <QTest>
#include <QtEndian>

Q_DECLARE_METATYPE(QList<FirmwareImage>)

namespace {

// Made-up values: the real ones belong to the installation.
const QString PASS_PHRASE = QStringLiteral("QuietHarborMapleTrail");
const QString KEY_STRING =
    QStringLiteral("6D3B7A652A2C70BEA0EEFAB7EE43E37A1D7332A6CF461088FCB95D8C9FCD015B");

const QString FAILED = QStringLiteral("Decode: Error createDecryptionKey Failed");
const QString LENGTH_ERROR = QStringLiteral("Decode: Error decryptionKeyData Length");
const QString INVALID_KEY = QStringLiteral("Decode: Error Invalid key");
const QString HEADER_ERROR = QStringLiteral("Decode: Error header section length");
const QString SIZE_ERROR = QStringLiteral("Decode: Error data length");
const QString SECTION_ERROR = QStringLiteral("Decode: Error data section length");
const QString CRC_ERROR = QStringLiteral("Decode: Error crc check");
// Comes last when no image was decoded, after the line that names the cause if there is one.
const QString COUNT_ERROR = QStringLiteral("Decode: Error FW Count");

constexpr int HEADER = 1024;

QByteArray pattern(int size, int seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // 31 * i alone repeats every 256 bytes; i / 251 breaks that, so data shifted by 256 bytes does
    // not match. With seed 1, byte 0 is 97 and byte 256 is 98.
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + seed * 97 + i / 251) & 0xFF);
    return bytes;
}

FirmwareImage image(quint8 device, quint8 area, int size, int seed = 1)
{
    FirmwareImage result;
    result.device = device;
    result.area = area;
    result.version = quint16(0x0100 + seed);
    result.data = pattern(size, seed);
    return result;
}

QByteArray pack(const QList<FirmwareImage> &images, const QString &keyString = KEY_STRING)
{
    const std::optional<QByteArray> file = FirmwarePacker::pack(images, keyString, PASS_PHRASE);
    // QVERIFY returns without a value and so cannot be used in a function with a result; qFatal
    // ends the whole run instead.
    if (!file)
        qFatal("the test key does not pack");
    return *file;
}

QString lengthLine(qsizetype left)
{
    return QStringLiteral("data length = %1").arg(left);
}

// The "data length = " lines printed while the images of `images` are consumed from a file of
// `fileSize` bytes, one per image and one for what is left after them.
QStringList lengthLines(qsizetype fileSize, const QList<FirmwareImage> &images)
{
    // For images of 1500 and 700 bytes and one trailing byte the file has 4249 bytes, giving 4249,
    // 1725 and 1.
    QStringList lines{lengthLine(fileSize)};
    for (const FirmwareImage &each : images) {
        fileSize -= HEADER + each.data.size();
        lines << lengthLine(fileSize);
    }
    return lines;
}

} // namespace

class TestDecodeFirmware : public QObject
{
    Q_OBJECT

private slots:
    void decodesEveryImage_data();
    void decodesEveryImage();
    void keyRunsOnAcrossImages();
    void stopsAtDamage_data();
    void stopsAtDamage();
    void refusesKeyString_data();
    void refusesKeyString();
    void refusesEmptyPassPhrase_data();
    void refusesEmptyPassPhrase();
    void otherPassPhraseFindsNoImage();
};

void TestDecodeFirmware::decodesEveryImage_data()
{
    QTest::addColumn<QList<FirmwareImage>>("images");
    // Separate keys for packing and decoding, because the case of the hex digits must not matter:
    // both spellings give the same 32 bytes.
    QTest::addColumn<QString>("packKey");
    QTest::addColumn<QString>("decodeKey");

    QTest::newRow("one image") << QList{image(0, 0, 5000)} << KEY_STRING << KEY_STRING;
    QTest::newRow("three images")
        << QList{image(0, 0, 3000, 1), image(1, 2, 777, 2), image(2, 1, 64, 3)} << KEY_STRING
        << KEY_STRING;
    QTest::newRow("image of 0 bytes") << QList{image(1, 0, 0)} << KEY_STRING << KEY_STRING;
    QTest::newRow("image of 0 bytes between two")
        << QList{image(0, 1, 100, 1), image(3, 4, 0, 2), image(5, 6, 33, 3)} << KEY_STRING
        << KEY_STRING;
    // 1000 is not a multiple of 32, so the next header starts in the middle of the key. 0xFF and
    // 0xFE show that device and area stay unsigned.
    QTest::newRow("1000-byte section before the next header")
        << QList{image(0, 0, 1000, 1), image(0xFF, 0xFE, 2048, 2)} << KEY_STRING << KEY_STRING;
    // The largest size accepted; 0x100001 is refused in stopsAtDamage_data.
    QTest::newRow("data size of exactly 0x100000")
        << QList{image(0, 2, 0x100000)} << KEY_STRING << KEY_STRING;
    QTest::newRow("lower-case key string")
        << QList{image(0, 0, 1000, 1), image(1, 1, 500, 2)} << KEY_STRING << KEY_STRING.toLower();
    QTest::newRow("mixed-case key string")
        << QList{image(0, 0, 300)} << KEY_STRING.toLower()
        << KEY_STRING.left(32) + KEY_STRING.mid(32).toLower();
}

void TestDecodeFirmware::decodesEveryImage()
{
    QFETCH(QList<FirmwareImage>, images);
    QFETCH(QString, packKey);
    QFETCH(QString, decodeKey);
    const QByteArray file = pack(images, packKey);

    DiagnosticCapture capture;
    DecodeFirmware decoder(PASS_PHRASE);
    QList<OutputDecrypt> outputs;
    QCOMPARE(decoder.decode(file, outputs, decodeKey), images.size());

    QCOMPARE(outputs.size(), images.size());
    for (int i = 0; i < images.size(); ++i) {
        QCOMPARE(outputs[i].odata, images[i].data);
        QCOMPARE(outputs[i].dataSize, images[i].data.size());
        QCOMPARE(outputs[i].device, images[i].device);
        QCOMPARE(outputs[i].area, images[i].area);
    }
    // Ends exactly after the last image: the last line is the count of 0 bytes left.
    QCOMPARE(capture.lines(), lengthLines(file.size(), images));
}

// Decrypts the second header by hand, without the decoder: a packer and decoder that both
// restarted the key at each image would still agree with each other, but not with this.
void TestDecodeFirmware::keyRunsOnAcrossImages()
{
    // 1024 + 1000 = 2024 bytes precede the second header, and 2024 mod 32 = 8.
    const QList<FirmwareImage> images{image(0, 0, 1000, 1), image(7, 9, 40, 2)};
    const QByteArray file = pack(images);

    const QByteArray hex = QByteArray::fromHex(KEY_STRING.toLatin1());
    const QByteArray phrase = PASS_PHRASE.toLatin1(); // 21 bytes, then its first 11 again
    QByteArray fileKey(32, Qt::Uninitialized);
    for (int i = 0; i < 32; ++i)
        fileKey[i] = char(hex[i] ^ phrase[i < 21 ? i : i - 21]);

    QByteArray secondHeader(HEADER, Qt::Uninitialized);
    // The header's byte j lies at file offset 2024 + j and uses key byte (8 + j) % 32; the size at
    // j = 64 is at 2088 and uses key byte 8.
    for (int j = 0; j < HEADER; ++j)
        secondHeader[j] = char(file[2024 + j] ^ fileKey[(8 + j) % 32]);
    QCOMPARE(qFromLittleEndian<quint32>(secondHeader.constData() + 64), 40u);
    QCOMPARE(quint8(secondHeader[72]), quint8(7));
    QCOMPARE(quint8(secondHeader[73]), quint8(9));

    DiagnosticCapture capture;
    DecodeFirmware decoder(PASS_PHRASE);
    QList<OutputDecrypt> outputs;
    QCOMPARE(decoder.decode(file, outputs, KEY_STRING), 2);
    QCOMPARE(outputs[1].odata, images[1].data);
    QCOMPARE(outputs[1].device, quint8(7));
    QCOMPARE(outputs[1].area, quint8(9));
}

void TestDecodeFirmware::stopsAtDamage_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<FirmwareImage>>("kept");
    QTest::addColumn<QStringList>("lines");

    const FirmwareImage a = image(0, 0, 1500, 1);
    const FirmwareImage b = image(1, 2, 700, 2);
    const FirmwareImage c = image(2, 0, 90, 3);

    // With nothing left at the start there is no header error; only the missing images are
    // reported.
    QTest::newRow("empty file") << QByteArray() << QList<FirmwareImage>()
                                << QStringList{lengthLine(0), COUNT_ERROR};

    // The shortest and longest rests that cannot hold a header. The images before them are kept,
    // so COUNT_ERROR is not printed.
    for (const int trailing : {1, 1023}) {
        const QByteArray file = pack({a, b}) + pattern(trailing, 9);
        QTest::addRow("%d trailing bytes", trailing)
            << file << QList{a, b} << lengthLines(file.size(), {a, b}) + QStringList{HEADER_ERROR};
    }

    QTest::newRow("shorter than a header")
        << pattern(1023, 4) << QList<FirmwareImage>()
        << QStringList{lengthLine(1023), HEADER_ERROR, COUNT_ERROR};

    {
        FirmwareImage tooLarge = image(3, 3, 10, 4);
        // The file holds only 10 data bytes, so this also fixes the order of the checks: the size
        // limit comes before the comparison with the bytes left.
        tooLarge.declaredSize = 0x100001;
        const QByteArray file = pack({a, tooLarge});
        QTest::newRow("data size 0x100001")
            << file << QList{a} << lengthLines(file.size(), {a}) + QStringList{SIZE_ERROR};
    }
    {
        FirmwareImage cut = image(3, 3, 500, 4);
        cut.declaredSize = 501;
        const QByteArray file = pack({a, cut});
        QTest::newRow("declared size beyond the file")
            << file << QList{a} << lengthLines(file.size(), {a}) + QStringList{SECTION_ERROR};
    }
    {
        const QByteArray file = pack({a, b}).chopped(1);
        QTest::newRow("file cut inside the last data section")
            << file << QList{a} << lengthLines(file.size(), {a}) + QStringList{SECTION_ERROR};
    }
    {
        FirmwareImage wrong = b;
        // Flipping one bit gives a CRC that is sure to differ. The third image is intact but is
        // not reached, as decoding does not resume after a bad one.
        wrong.crcOverride = quint16(Crc::value(b.data) ^ 0x0001);
        const QByteArray file = pack({a, wrong, c});
        QTest::newRow("CRC error in the second of three images")
            << file << QList{a} << lengthLines(file.size(), {a}) + QStringList{CRC_ERROR};
    }
    {
        FirmwareImage swapped = a;
        const quint16 crc = Crc::value(a.data);
        // Without two different bytes the swap would change nothing and the row would prove
        // nothing. 0x1234 would become 0x3412; the outer cast drops the bits shifted beyond 16.
        QVERIFY(quint8(crc) != quint8(crc >> 8));
        swapped.crcOverride = quint16(crc << 8 | crc >> 8);
        const QByteArray file = pack({swapped, b});
        QTest::newRow("CRC stored high byte first")
            << file << QList<FirmwareImage>()
            << QStringList{lengthLine(file.size()), CRC_ERROR, COUNT_ERROR};
    }
    {
        FirmwareImage empty = image(1, 1, 0);
        // The CRC of no bytes is 0. Stored low byte first, 0x0100 is 00 01, so a check of the
        // first byte alone would let it pass.
        empty.crcOverride = 0x0100;
        const QByteArray file = pack({empty});
        QTest::newRow("image of 0 bytes with a CRC other than 0, 0")
            << file << QList<FirmwareImage>()
            << QStringList{lengthLine(file.size()), CRC_ERROR, COUNT_ERROR};
    }
}

void TestDecodeFirmware::stopsAtDamage()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<FirmwareImage>, kept);
    QFETCH(QStringList, lines);

    DiagnosticCapture capture;
    DecodeFirmware decoder(PASS_PHRASE);
    QList<OutputDecrypt> outputs;
    QCOMPARE(decoder.decode(file, outputs, KEY_STRING), kept.size());

    QCOMPARE(outputs.size(), kept.size());
    for (int i = 0; i < kept.size(); ++i) {
        QCOMPARE(outputs[i].odata, kept[i].data);
        QCOMPARE(outputs[i].device, kept[i].device);
        QCOMPARE(outputs[i].area, kept[i].area);
    }
    QCOMPARE(capture.lines(), lines);
}

void TestDecodeFirmware::refusesKeyString_data()
{
    QTest::addColumn<QString>("keyString");
    QTest::addColumn<QString>("reason");

    const QString e = QStringLiteral("\u00E9");    // 2 bytes in UTF-8
    const QString euro = QStringLiteral("\u20AC"); // 3 bytes in UTF-8

    QTest::newRow("63 digits") << KEY_STRING.left(63) << LENGTH_ERROR;
    QTest::newRow("65 digits") << KEY_STRING + QLatin1Char('0') << LENGTH_ERROR;
    QTest::newRow("empty") << QString() << LENGTH_ERROR;
    // Must be refused, whereas QByteArray::fromHex would skip the letter silently. Even positions
    // such as 10 hold the high digit of a byte, odd ones such as 63 the low digit.
    QTest::newRow("G as a high digit")
        << KEY_STRING.left(10) + QLatin1Char('G') + KEY_STRING.mid(11) << INVALID_KEY;
    QTest::newRow("g as the last low digit") << KEY_STRING.left(63) + QLatin1Char('g')
                                             << INVALID_KEY;
    QTest::newRow("blank") << KEY_STRING.left(20) + QLatin1Char(' ') + KEY_STRING.mid(21)
                           << INVALID_KEY;
    // The length is counted in UTF-8 bytes, not characters: 62 digits and a 2-byte letter make 64,
    // pass the length check and fail as a digit, whereas 63 digits and the letter make 65.
    QTest::newRow("non-ASCII making 64 bytes") << KEY_STRING.left(62) + e << INVALID_KEY;
    QTest::newRow("non-ASCII making 65 bytes") << KEY_STRING.left(63) + e << LENGTH_ERROR;
    QTest::newRow("3-byte character making 64 bytes") << KEY_STRING.left(61) + euro
                                                      << INVALID_KEY;
    QTest::newRow("32 non-ASCII characters, 64 bytes") << e.repeated(32) << INVALID_KEY;
    QTest::newRow("64 non-ASCII characters, 128 bytes") << e.repeated(64) << LENGTH_ERROR;
}

void TestDecodeFirmware::refusesKeyString()
{
    QFETCH(QString, keyString);
    QFETCH(QString, reason);
    const QByteArray file = pack({image(0, 0, 100)});

    DiagnosticCapture capture;
    DecodeFirmware decoder(PASS_PHRASE);
    QList<OutputDecrypt> outputs;
    QCOMPARE(decoder.decode(file, outputs, keyString), 0);
    QVERIFY(outputs.isEmpty());
    // No length line comes first: the key is settled before the file is looked at.
    QCOMPARE(capture.lines(), (QStringList{reason, FAILED}));
}

void TestDecodeFirmware::refusesEmptyPassPhrase_data()
{
    QTest::addColumn<QString>("passPhrase");
    // A null QString and an empty one, which isNull tells apart, must be refused alike.
    QTest::newRow("absent") << QString();
    QTest::newRow("empty") << QStringLiteral("");
}

void TestDecodeFirmware::refusesEmptyPassPhrase()
{
    QFETCH(QString, passPhrase);
    const QByteArray file = pack({image(0, 0, 100)});

    DiagnosticCapture capture;
    DecodeFirmware decoder(passPhrase);
    QList<OutputDecrypt> outputs;
    QCOMPARE(decoder.decode(file, outputs, KEY_STRING), 0);
    QVERIFY(outputs.isEmpty());
    QCOMPARE(capture.lines(), QStringList{FAILED});
}

void TestDecodeFirmware::otherPassPhraseFindsNoImage()
{
    const QByteArray file = pack({image(0, 0, 100), image(1, 1, 100)});

    DiagnosticCapture capture;
    // One letter longer, so the repeated phrase differs from key byte 21 on. The first header's
    // size field uses key bytes 0 to 3 and still reads 100, so that field does not give the wrong
    // phrase away.
    DecodeFirmware decoder(QStringLiteral("QuietHarborMapleTrails"));
    QList<OutputDecrypt> outputs;
    QCOMPARE(decoder.decode(file, outputs, KEY_STRING), 0);
    QVERIFY(outputs.isEmpty());
    // Only the last line is compared; which check the wrongly decrypted bytes fail is left open.
    QCOMPARE(capture.lines().constLast(), COUNT_ERROR);
}

QTEST_GUILESS_MAIN(TestDecodeFirmware)
#include "tst_decodefirmware.moc"
