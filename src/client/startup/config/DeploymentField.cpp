/*
 * Reads the deployment JSON step by step, each step lengthening a path such as "a.b[0]", so that a
 * failed check can name its field; every field refers to the parsed JSON, which must outlive it.
 */
#include "client/startup/config/DeploymentField.h"

void DeploymentField::Expect(bool holds, const QString& kind) const
{
    // A null counts as absent, so a field written as null is reported as missing.
    if (!holds)
        throw DeploymentError(Present() ? QString("\"%1\" must be %2").arg(path, kind) : '"' + path + "\" is missing");
}

DeploymentField DeploymentField::operator[](const QString& key) const
{
    Expect(value.is_object(), "an object");
    return DeploymentField(Member(value, key), path.isEmpty() ? key : path + '.' + key);
}

QString DeploymentField::Text() const
{
    Expect(value.is_string(), "a text");
    return value.get<QString>();
}

bool DeploymentField::Flag() const
{
    Expect(value.is_boolean(), "true or false");
    return value.get<bool>();
}

int DeploymentField::Number() const
{
    Expect(value.is_number_integer(), "a whole number");
    return value.get<int>();
}

std::vector<DeploymentField> DeploymentField::List() const
{
    Expect(value.is_array(), "a list");
    std::vector<DeploymentField> entries;
    // The size is read before the entry is added, so the first entry is "[0]".
    for (const Json& entry : value)
        entries.emplace_back(entry, QString("%1[%2]").arg(path).arg(entries.size()));
    return entries;
}
