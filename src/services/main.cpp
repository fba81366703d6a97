/*
 * Builds one Services object over the data folder, then either prints its accounts and returns or
 * starts it and stays in Qt's event loop. The exit code is 2 without --data and 1 when a
 * std::exception comes out of the work.
 */
#include "services/Services.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

/// quorlin-services --data DIR [--content DIR]: the local stand-in for a deployment's services, on loopback.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("quorlin-services");

    QCommandLineParser parser;
    parser.setApplicationDescription("Local services for a Quorlin event on this machine.");
    parser.addHelpOption();
    parser.addOption({"data", "The folder that holds the services' data.", "folder"});
    parser.addOption({"content", "The folder of venue bundles to serve instead of those the build made.", "folder"});
    parser.addOption({"accounts", "Print the sample accounts and their password, and exit."});
    parser.process(application);
    if (!parser.isSet("data")) {
        std::fprintf(stderr, "quorlin-services: --data names the data folder\n");
        return 2;
    }

    try {
        // Made inside the try, so that a failure in its constructor is reported like one in Start.
        Services services(parser.value("data"),
                          parser.isSet("content") ? parser.value("content") : ContentShelf::BuiltFolder());
        if (parser.isSet("accounts")) {
            std::printf("%s", qPrintable(services.AccountList()));
            return 0;
        }
        const QString deployment = services.Start();
        std::printf("quorlin-services: listening; the deployment is %s\n", qPrintable(deployment));
        // Output to a pipe is buffered and exec() keeps running, so without the flush a program
        // waiting for this line would not see it.
        std::fflush(stdout);
        return QCoreApplication::exec();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "quorlin-services: %s\n", failure.what());
        return 1;
    }
}
