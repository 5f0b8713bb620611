/*
 * Collects one share in a record, which both the dialog and the outbox then use. The picture is
 * saved first, because its path or the error goes into that record and decides what the dialog
 * says.
 */
#include "platform/services/ShareSheet.h"

#include "platform/core/Text.h"
#include "platform/host/Device.h"
#include "platform/host/ImageFile.h"
#include "platform/services/local/SystemPopUp.h"
#include "platform/ui/Alert.h"

#include <fmt/format.h>

namespace services {

namespace {

core::Path savePicture(const host::Bitmap& picture, const core::Path& folder)
{
    core::makePrivateFolder(folder);
    core::Path path;
    // The empty path lets the loop run a first time. It then counts up to a free name, so earlier
    // pictures are kept: with share-1.png and share-2.png there, it gives share-3.png.
    for (int number = 1; path.empty() || std::filesystem::exists(path); ++number)
        path = folder / fmt::format("share-{}.png", number);
    host::savePng(picture, path);
    return path;
}

void tellUser(const core::Value& share)
{
    std::string message = share["text"].toText() + "\n\nThe text is on your clipboard.";
    if (share.has("picture"))
        message += " The picture is saved on your computer as\n" + share["picture"].toText();
    if (share.has("error"))
        message += " The picture could not be saved:\n" + share["error"].toText();
    const auto dialog =
        scene::make<ui::Alert>(ui::AlertContent{.message = message, .title = "Ready to share", .buttons = {{"Ok"}}});
    showSystemPopUp(dialog, {*dialog, &ui::Alert::close});
}

} // namespace

void LocalShareSheet::open(const ShareContent& content)
{
    host::Device& device = host::Device::current();
    core::Value record = core::Value::Map{{"text", content.text},
                                          {"link", content.link},
                                          {"pictureUrl", content.pictureUrl},
                                          {"sourceUrl", content.sourceUrl}};
    // A picture that cannot be saved does not stop the share. File system errors derive from
    // `std::system_error`; other exceptions pass through.
    try {
        if (content.picture)
            record.set("picture", savePicture(*content.picture, device.outbox().folder()).string());
    } catch (const std::system_error& error) {
        record.set("error", error.what());
    }
    // Trimming removes the joining space when the text or the link is empty.
    device.setClipboardText(std::string(core::trim(content.text + " " + content.link)));
    // Must come before the write, which moves the record away.
    tellUser(record);
    device.outbox().write("shares", std::move(record));
}

} // namespace services
