#include "platform/Yazıcı.h"
#include "tests/ortak/TestOrtamı.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

// What a poppler tool prints about a PDF file (empty when it did not run).
QString pdfAracı(const QString& araç, const QStringList& bağımsızDeğişkenler) {
    QProcess p;
    p.start(araç, bağımsızDeğişkenler);
    return p.waitForFinished(20000) ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

class YazıcıTestleri : public TestOrtamı {
protected:
    Yazıcı& yz() { return GeçerliYazıcı(); }
    const YazılanMetin* bul(const YazılanBelge& b, const QString& metin) {
        for (const auto& m : b.metinler)
            if (m.metin == metin) return &m;
        return nullptr;
    }
};

}  // namespace

TEST_F(YazıcıTestleri, SistemYazıcısıVarsayılanOlarakSeçilir) {
    const auto liste = Yazıcılar();
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].yer, "LPT1:");
    EXPECT_EQ(yz().ad(), "Kayıt Yazıcısı");
    EXPECT_DOUBLE_EQ(yz().sayfaGenişliği(), 200);
    EXPECT_DOUBLE_EQ(yz().sayfaYüksekliği(), 287);
}

TEST_F(YazıcıTestleri, İkiSayfalıkBelgeKonumBoyutVeSayfalarıylaKaydedilir) {
    Yazıcı& y = yz();
    y.kopyaSayısıKoy(3);
    y.yazıBoyutuKoy(12);
    y.kalınKoy(true);
    y.Y = 15;
    y.X = (y.sayfaGenişliği() - y.metinGenişliği("SAYIM CETVELİ")) / 2;
    const double başlıkX = y.X;
    y.yaz("SAYIM CETVELİ");
    const double satır12 = 15 + y.satırYüksekliği();
    EXPECT_DOUBLE_EQ(y.X, 0);
    EXPECT_DOUBLE_EQ(y.Y, satır12);
    y.yazıBoyutuKoy(8);
    y.kalınKoy(false);
    y.X = 145;
    y.yaz("KOD NO ", false);
    EXPECT_NEAR(y.X, 145 + y.metinGenişliği("KOD NO "), 1e-9);
    EXPECT_DOUBLE_EQ(y.Y, satır12);  // stayed on the line
    y.X = 160;
    y.yaz(": 12");
    EXPECT_EQ(y.sayfaNo(), 1);
    y.Y = 260;
    y.X = y.sayfaGenişliği() - (y.metinGenişliği("Sayfa - 1") + 10);
    y.yaz("Sayfa - " + QString::number(y.sayfaNo()));
    y.yeniSayfa();
    EXPECT_EQ(y.sayfaNo(), 2);
    EXPECT_DOUBLE_EQ(y.X, 0);
    EXPECT_DOUBLE_EQ(y.Y, 0);
    y.Y = 10;
    y.X = 20;
    y.yaz("Satır");
    ASSERT_TRUE(y.belgeyiBitir());
    EXPECT_EQ(y.sayfaNo(), 1);  // the next document starts on page 1

    ASSERT_EQ(basılanlar->size(), 1u);
    const YazılanBelge& b = basılanlar->front();
    EXPECT_TRUE(b.bitti);
    EXPECT_EQ(b.kopya, 3);
    EXPECT_EQ(b.yazıcı, "Kayıt Yazıcısı");
    EXPECT_EQ(b.sayfaSayısı, 2);
    ASSERT_EQ(b.metinler.size(), 5u);
    const auto* başlık = bul(b, "SAYIM CETVELİ");
    EXPECT_EQ(başlık->sayfa, 1);
    EXPECT_DOUBLE_EQ(başlık->x, başlıkX);
    EXPECT_DOUBLE_EQ(başlık->y, 15);
    EXPECT_EQ(başlık->punto, 12);
    EXPECT_TRUE(başlık->kalın);
    const auto* değer = bul(b, ": 12");
    EXPECT_DOUBLE_EQ(değer->x, 160);
    EXPECT_DOUBLE_EQ(değer->y, satır12);
    EXPECT_EQ(değer->punto, 8);
    EXPECT_FALSE(değer->kalın);
    const auto* altlık = bul(b, "Sayfa - 1");
    EXPECT_EQ(altlık->sayfa, 1);
    EXPECT_NEAR(altlık->x + y.metinGenişliği("Sayfa - 1"), 190, 1e-9);
    const auto* ikinci = bul(b, "Satır");
    EXPECT_EQ(ikinci->sayfa, 2);
    EXPECT_DOUBLE_EQ(ikinci->y, 10);
}

TEST_F(YazıcıTestleri, YazıÖlçüleriBoyutaVeKalınlığaGöreDeğişir) {
    Yazıcı& y = yz();
    EXPECT_EQ(y.yazıTipi().family(), "Arial");  // "Arial Tur"
    y.yazıBoyutuKoy(8);
    const double normal = y.metinGenişliği("Tutarı");
    EXPECT_GT(normal, 5);
    EXPECT_LT(normal, 15);
    EXPECT_GT(y.satırYüksekliği(), 2.5);
    EXPECT_LT(y.satırYüksekliği(), 4.5);
    y.kalınKoy(true);
    EXPECT_GT(y.metinGenişliği("Tutarı"), normal);
    y.kalınKoy(false);
    y.yazıBoyutuKoy(16);
    EXPECT_NEAR(y.metinGenişliği("Tutarı"), 2 * normal, 0.01 * normal);
}

TEST_F(YazıcıTestleri, YatayYönSayfayıDöndürürAlmayanAygıtDikeyKalır) {
    Yazıcı& y = yz();
    y.yönKoy(SayfaYönü::Yatay);
    EXPECT_EQ(y.yön(), SayfaYönü::Yatay);
    EXPECT_DOUBLE_EQ(y.sayfaGenişliği(), 287);
    EXPECT_DOUBLE_EQ(y.sayfaYüksekliği(), 200);
    y.yaz("x");
    y.belgeyiBitir();
    EXPECT_EQ(basılanlar->back().yön, SayfaYönü::Yatay);

    auto dikeyci = std::make_unique<KayıtArkaUcu>(basılanlar, "Dikey", QSizeF(190, 280));
    dikeyci->yatayAlır = false;
    y.aygıtıKoy(std::move(dikeyci), "Dikey");
    EXPECT_EQ(y.yön(), SayfaYönü::Dikey);  // the new device does not take landscape
    y.yönKoy(SayfaYönü::Yatay);
    EXPECT_EQ(y.yön(), SayfaYönü::Dikey);
    EXPECT_DOUBLE_EQ(y.sayfaYüksekliği(), 280);
}

TEST_F(YazıcıTestleri, BaşkaYazıcıSeçilinceAyarlarKalır) {
    Yazıcı& y = yz();
    y.kopyaSayısıKoy(2);
    y.yazıBoyutuKoy(8);
    y.kalınKoy(true);
    y.aygıtıSeç("İkinci");
    EXPECT_EQ(y.ad(), "İkinci");
    EXPECT_EQ(y.kopyaSayısı(), 2);
    EXPECT_EQ(y.yazıBoyutu(), 8);
    EXPECT_TRUE(y.kalın());
    y.yaz("a");
    EXPECT_TRUE(y.belgeyiBitir());
    EXPECT_EQ(basılanlar->back().yazıcı, "İkinci");
}

TEST_F(YazıcıTestleri, GeçmeyenBelgeBaşarısızSayılırBoşBelgeBaşarılı) {
    Yazıcı& y = yz();
    EXPECT_TRUE(y.belgeyiBitir());  // nothing printed, nothing sent
    EXPECT_EQ(y.bitenBelgeSayısı(), 0);
    auto bozuk = std::make_unique<KayıtArkaUcu>(basılanlar, "Bozuk");
    bozuk->bozuk = true;
    y.aygıtıKoy(std::move(bozuk), "Bozuk");
    y.yaz("a");
    y.yeniSayfa();
    y.yaz("b");
    EXPECT_FALSE(y.belgeyiBitir());
    EXPECT_EQ(y.bitenBelgeSayısı(), 1);
    EXPECT_FALSE(y.sonBelgeBaşarılı());
    EXPECT_TRUE(basılanlar->empty());
}

TEST_F(YazıcıTestleri, PdfArkaUcuYazılanSatırlarıTaşıyanBirDosyaÜretir) {
    const QString dosya = klasör() + "/belge.pdf";
    Yazıcı y;
    y.aygıtıKoy(PdfArkaUcu(dosya), "PDF");
    EXPECT_NEAR(y.sayfaGenişliği(), 200, 0.01);
    EXPECT_NEAR(y.sayfaYüksekliği(), 287, 0.01);
    y.yazıBoyutuKoy(12);
    y.kalınKoy(true);
    y.Y = 15;
    y.X = 60;
    y.yaz("İSTEK ÇIKIŞ FİŞİ");
    y.yazıBoyutuKoy(8);
    y.kalınKoy(false);
    y.X = 10;
    y.yaz("Toplam : 1.234,50");
    y.yeniSayfa();
    y.Y = 270;
    y.X = 150;
    y.yaz("Sayfa - 2");
    ASSERT_TRUE(y.belgeyiBitir());
    ASSERT_TRUE(QFile::exists(dosya));

    // two pages, each ended by a form feed: the first holds the title and the total, the second the page number
    const QStringList sayfalar = pdfAracı("pdftotext", {"-layout", dosya, "-"}).split(QChar('\f'));
    ASSERT_EQ(sayfalar.size(), 3) << sayfalar.join("|").toStdString();
    EXPECT_TRUE(sayfalar[0].contains("İSTEK ÇIKIŞ FİŞİ") && sayfalar[0].contains("Toplam : 1.234,50"))
        << sayfalar[0].toStdString();
    EXPECT_TRUE(sayfalar[1].contains("Sayfa - 2")) << sayfalar[1].toStdString();
}

// A PDF that cannot be written is reported as failed; a document cut short is
// no longer open. Neither leaves anything behind: the same printer prints the
// next one whole, with that document's own settings.
TEST_F(YazıcıTestleri, BaşarısızBelgedenSonraAynıYazıcıYazdırır) {
    const QString pdfKlasörü = klasör() + "/pdf", dosya = pdfKlasörü + "/belge.pdf";
    for (const bool kesilir : {false, true}) {
        SCOPED_TRACE(kesilir ? "yarıda kesilen belge" : "gönderilemeyen belge");
        QDir(pdfKlasörü).removeRecursively();
        if (kesilir) QDir().mkpath(pdfKlasörü);
        Yazıcı y;
        y.aygıtıKoy(PdfArkaUcu(dosya), "PDF");
        y.yaz("BİRİNCİ");
        if (kesilir) {
            y.yeniSayfa();
            y.belgeyiİptalEt();
        }
        EXPECT_EQ(y.belgeyiBitir(), kesilir);
        QDir().mkpath(pdfKlasörü);
        y.yönKoy(SayfaYönü::Yatay);
        y.yaz("İKİNCİ BELGE");
        ASSERT_TRUE(y.belgeyiBitir());
        const QString metin = pdfAracı("pdftotext", {"-layout", dosya, "-"});
        EXPECT_TRUE(metin.contains("İKİNCİ BELGE")) << metin.toStdString();
        EXPECT_FALSE(metin.contains("BİRİNCİ"));
        EXPECT_TRUE(pdfAracı("pdfinfo", {dosya}).contains("842 x 595")) << "landscape A4";
    }
}

// What the printer chooser shows as a printer's connection.
TEST(BağlantıYeri, AygıtAdresiYoksaKonumParolaAsla) {
    const struct {
        QString adres, konum, gösterilen;
    } durumlar[] = {
        {"usb://HP/LaserJet%201020?serial=00", "Oda 3", "usb://HP/LaserJet%201020?serial=00"},
        {"socket://10.0.0.7:9100", "", "socket://10.0.0.7:9100"},
        {"", "Muhasebe", "Muhasebe"},
        {"", "", ""},
        {"smb://ali:gizli@sunucu/yazici", "", "smb://ali@sunucu/yazici"},
    };
    for (const auto& d : durumlar) EXPECT_EQ(BağlantıYeri(d.adres, d.konum), d.gösterilen) << d.adres.toStdString();
}
