// The compiled-in pictures: every path the windows rely on loads at its
// size, with an @2x twin of double size beside it that Qt reads as a
// picture for two device pixels to the pixel (QIcon takes it on such screens).

#include "ui/resources/resources.h"

#include <QImage>

#include <gtest/gtest.h>

#include <ostream>

using namespace Qt::StringLiterals;

namespace {

// Describes one expected picture, and the parameterized test runs once for each entry in the list
// at the end. A run registers the resources, loads the picture by its path, checks size and alpha
// channel, and then does the same for the size of the twin where hasDouble is set. A new picture
// needs only a new entry there.
struct Picture {
    const char16_t* path;
    int width;
    int height;
    bool hasDouble;
};

// GoogleTest finds this by argument lookup, so it has to stay in Picture's namespace. Failures
// then show the path instead of raw bytes.
void PrintTo(const Picture& picture, std::ostream* os) {
    *os << QString::fromUtf16(picture.path).toStdString();
}

class ResourcesTest : public ::testing::TestWithParam<Picture> {
protected:
    void SetUp() override { brisko::ui::InitResources(); }
};

TEST_P(ResourcesTest, LoadsAtItsSizeWithItsDoubleSizeTwin) {
    const Picture& picture = GetParam();
    const QString path = QString::fromUtf16(picture.path);
    const QImage image(path);
    ASSERT_FALSE(image.isNull()) << path.toStdString();
    EXPECT_EQ(image.size(), QSize(picture.width, picture.height));
    EXPECT_TRUE(image.hasAlphaChannel());
    if (!picture.hasDouble)
        return;

    QString doubled = path;
    doubled.insert(doubled.lastIndexOf(u".png"_s), u"@2x"_s);
    const QImage twin(doubled);
    // A missing twin loads as a null image of size 0 x 0, so it fails here without a check of its
    // own.
    EXPECT_EQ(twin.size(), QSize(2 * picture.width, 2 * picture.height));
    // Qt takes the ratio from the "@2x" in the file name, while size() still counts device pixels.
    EXPECT_EQ(twin.devicePixelRatio(), 2.0);
}

INSTANTIATE_TEST_SUITE_P(Brisko, ResourcesTest,
                         ::testing::Values(Picture{u":/brisko/icon.png", 64, 64, false},
                                           Picture{u":/brisko/icon-256.png", 256, 256, false},
                                           Picture{u":/brisko/toolbar/New.png", 16, 16, true},
                                           Picture{u":/brisko/toolbar/Open.png", 16, 16, true},
                                           Picture{u":/brisko/toolbar/Save.png", 16, 16, true},
                                           Picture{u":/brisko/toolbar/Print.png", 16, 16, true},
                                           Picture{u":/brisko/toolbar/Preview.png", 16, 16, true},
                                           Picture{u":/brisko/toolbar/NoDrop.png", 16, 16, true},
                                           Picture{u":/brisko/toolbar/DragItem.png", 16, 16, true},
                                           Picture{u":/brisko/buttons/AddToList.png", 24, 24, true},
                                           Picture{u":/brisko/buttons/MoveUp.png", 24, 24, true},
                                           Picture{u":/brisko/buttons/MoveDown.png", 24, 24, true},
                                           Picture{u":/brisko/splash/logo.png", 360, 120, true}),
                         [](const ::testing::TestParamInfo<Picture>& info) {
                             QString name = QString::fromUtf16(info.param.path).section(u'/', -1);
                             // Drops ".png". GoogleTest allows only letters, digits and
                             // underscores in these names, so the hyphen goes too: "icon-256.png"
                             // gives "icon256". The names must also stay unique.
                             name.chop(4);
                             return name.remove(u'-').toStdString();
                         });

} // namespace
