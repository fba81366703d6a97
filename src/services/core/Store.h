#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <optional>
#include <stdexcept>
#include <vector>

/// A failed statement. Its text names the statement, never a bound value.
struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The services' data: one SQLite file in the data folder. Every statement is prepared and its values are bound,
/// and every change is committed before the reply that reports it, so a kill loses nothing that was answered.
/// Lives for the whole program, on the main thread.
class Store {
public:
    /// Opens or creates `file` and brings its tables up to date.
    explicit Store(const QString& file);
    ~Store();

    /// Runs one statement with its values bound in order; throws `StoreError`.
    QSqlQuery Run(const QString& statement, const std::vector<QVariant>& values = {});
    /// The first column of the first row, if there is a row.
    std::optional<QVariant> One(const QString& statement, const std::vector<QVariant>& values = {});

    /// Runs `work` in one transaction, which is rolled back if it throws.
    void InTransaction(const std::function<void()>& work);

    std::optional<QString> Setting(const QString& key);
    void SetSetting(const QString& key, const QString& value);

private:
    void CreateTables();

    QString connection;
    QSqlDatabase database;
};
