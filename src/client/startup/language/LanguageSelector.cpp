/*
 * Each component reads the shared current language once in `OnStart` and applies the matching
 * text, sprite or material to its object.
 */
#include "client/startup/language/LanguageSelector.h"

#include "client/startup/language/LanguageSelectorObject.h"
#include "engine/render/Mesh.h"

void LanguageSelector::OnStart()
{
    // `objectText` wins when both labels are set; with neither, nothing is written.
    if (const Label target = objectText ? objectText : objectTmp)
        target.SetText(Localized(static_cast<TextFieldTypes>(textFieldType)));
}

void LanguageImageSelector::OnStart()
{
    Picture(Object()).SetSprite(Localized(turkishImage, englishImage));
}

void LanguageMaterialSelector::OnStart()
{
    const bool turkish = LanguageSelectorObject::Shared().AppLanguageType() == AppLanguageTypes::TR;
    Mesh(Object()).SetMaterial(turkish ? turkishMat : englishMat);
}
