<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: brisko [FILE]
</source>
        <translation>Aufruf: brisko [DATEI]
</translation>
    </message>
    <message>
        <source>Convert values between units of measure and collect the results in a list.
</source>
        <translation>Werte zwischen Maßeinheiten umrechnen und die Ergebnisse in einer Liste sammeln.
</translation>
    </message>
    <message>
        <source>  FILE       a list file (.bsk) to open when the window shows
</source>
        <translation>  DATEI      eine Listendatei (.bsk), die beim Öffnen des Fensters geladen wird
</translation>
    </message>
    <message>
        <source>  --help     show this text and exit
</source>
        <translation>  --help     diesen Text anzeigen und beenden
</translation>
    </message>
    <message>
        <source>  --version  show the version and exit
</source>
        <translation>  --version  die Version anzeigen und beenden
</translation>
    </message>
    <message>
        <source>Usage: brisko [--help | --version | FILE]
</source>
        <translation>Aufruf: brisko [--help | --version | DATEI]
</translation>
    </message>
</context>
<context>
    <name>ConversionFailure</name>
    <message>
        <source>no conversion links the two units.</source>
        <translation>Keine Umrechnung verbindet die beiden Einheiten.</translation>
    </message>
    <message>
        <source>the result is too large.</source>
        <translation>Das Ergebnis ist zu groß.</translation>
    </message>
    <message>
        <source>there is not enough memory.</source>
        <translation>Es ist nicht genug Speicher frei.</translation>
    </message>
    <message>
        <source>an unexpected error stopped the conversion.</source>
        <translation>Ein unerwarteter Fehler hat die Umrechnung abgebrochen.</translation>
    </message>
</context>
<context>
    <name>ConversionPanel</name>
    <message>
        <source>You must select a category from the list.</source>
        <translation>Sie müssen eine Kategorie aus der Liste wählen.</translation>
    </message>
    <message>
        <source>You must select a unit from the list.</source>
        <translation>Sie müssen eine Einheit aus der Liste wählen.</translation>
    </message>
    <message>
        <source>You must enter an numeric value.<byte value="xd"/>Fractions should be entered as their decimal equivalent.</source>
        <translation>Sie müssen einen Zahlenwert eingeben.<byte value="xd"/>Brüche bitte als Dezimalzahl eingeben.</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Convert From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>Convert from unit</source>
        <translation>Umrechnen von Einheit</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>In:</translation>
    </message>
    <message>
        <source>Convert to unit</source>
        <translation>Umrechnen in Einheit</translation>
    </message>
    <message>
        <source>Conversion rule</source>
        <translation>Umrechnungsregel</translation>
    </message>
    <message>
        <source>Convert Value</source>
        <translation>Wert umrechnen</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>Zur Liste</translation>
    </message>
    <message>
        <source>Unable to convert %1 from %2 to %3: %4</source>
        <translation>%1 kann nicht von %2 in %3 umgerechnet werden: %4</translation>
    </message>
</context>
<context>
    <name>ConversionRule</name>
    <message>
        <source>multiply by %1</source>
        <translation>mit %1 multiplizieren</translation>
    </message>
    <message>
        <source>add %2 then multiply by %1</source>
        <translation>%2 addieren, dann mit %1 multiplizieren</translation>
    </message>
    <message>
        <source>subtract %2 then multiply by %1</source>
        <translation>%2 subtrahieren, dann mit %1 multiplizieren</translation>
    </message>
    <message>
        <source>multiply by %1 then add %2</source>
        <translation>mit %1 multiplizieren, dann %2 addieren</translation>
    </message>
    <message>
        <source>multiply by %1 then subtract %2</source>
        <translation>mit %1 multiplizieren, dann %2 subtrahieren</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Files whose names are not in UTF-8:</source>
        <translation>Dateien, deren Namen nicht in UTF-8 sind:</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>No such file or directory.</source>
        <translation>Datei oder Verzeichnis nicht gefunden.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Keine Berechtigung.</translation>
    </message>
    <message>
        <source>Operation not permitted.</source>
        <translation>Die Operation ist nicht erlaubt.</translation>
    </message>
    <message>
        <source>Is a directory.</source>
        <translation>Ist ein Verzeichnis.</translation>
    </message>
    <message>
        <source>Not a directory.</source>
        <translation>Ist kein Verzeichnis.</translation>
    </message>
    <message>
        <source>No space left on device.</source>
        <translation>Auf dem Gerät ist kein Speicherplatz mehr verfügbar.</translation>
    </message>
    <message>
        <source>Disk quota exceeded.</source>
        <translation>Der zugewiesene Plattenplatz (Quota) ist überschritten.</translation>
    </message>
    <message>
        <source>Read-only file system.</source>
        <translation>Das Dateisystem ist nur lesbar.</translation>
    </message>
    <message>
        <source>File name too long.</source>
        <translation>Der Dateiname ist zu lang.</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links.</source>
        <translation>Zu viele Ebenen aus symbolischen Links.</translation>
    </message>
    <message>
        <source>Input/output error.</source>
        <translation>Eingabe-/Ausgabefehler.</translation>
    </message>
    <message>
        <source>Too many open files.</source>
        <translation>Zu viele offene Dateien.</translation>
    </message>
    <message>
        <source>Too many open files in system.</source>
        <translation>Zu viele offene Dateien im System.</translation>
    </message>
    <message>
        <source>Device or resource busy.</source>
        <translation>Das Gerät oder die Ressource ist belegt.</translation>
    </message>
    <message>
        <source>File too large.</source>
        <translation>Die Datei ist zu groß.</translation>
    </message>
    <message>
        <source>Cannot allocate memory.</source>
        <translation>Nicht genügend Hauptspeicher verfügbar.</translation>
    </message>
    <message>
        <source>No such device or address.</source>
        <translation>Kein passendes Gerät bzw. keine passende Adresse gefunden.</translation>
    </message>
    <message>
        <source>No such device.</source>
        <translation>Kein passendes Gerät gefunden.</translation>
    </message>
    <message>
        <source>Stale file handle.</source>
        <translation>Veraltete Dateizugriffsnummer (file handle).</translation>
    </message>
    <message>
        <source>Value too large for defined data type.</source>
        <translation>Der Wert ist zu groß für den definierten Datentyp.</translation>
    </message>
    <message>
        <source>Invalid argument.</source>
        <translation>Das Argument ist ungültig.</translation>
    </message>
    <message>
        <source>It could not be read: it gave no data in time.</source>
        <translation>Sie konnte nicht gelesen werden: Sie lieferte nicht rechtzeitig Daten.</translation>
    </message>
    <message>
        <source>Is a named pipe.</source>
        <translation>Ist eine benannte Pipe.</translation>
    </message>
    <message>
        <source>Is a device.</source>
        <translation>Ist ein Gerät.</translation>
    </message>
    <message>
        <source>Is a socket.</source>
        <translation>Ist ein Socket.</translation>
    </message>
    <message>
        <source>Is not a regular file.</source>
        <translation>Ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>It holds binary data and is not a list file.</source>
        <translation>Sie enthält Binärdaten und ist keine Listendatei.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Brisko Help</source>
        <translation>Brisko-Hilfe</translation>
    </message>
    <message>
        <source>&lt;p&gt;The topic &quot;%1&quot; is not in the help file &quot;%2&quot;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Das Thema „%1“ steht nicht in der Hilfedatei „%2“.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Table of contents</source>
        <translation>Inhaltsverzeichnis</translation>
    </message>
    <message>
        <source>Type the keyword to find</source>
        <translation>Gesuchtes Stichwort eingeben</translation>
    </message>
    <message>
        <source>Keyword to find</source>
        <translation>Gesuchtes Stichwort</translation>
    </message>
    <message>
        <source>Index keywords</source>
        <translation>Stichwörter des Index</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>I&amp;ndex</source>
        <translation>I&amp;ndex</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Navigation and topic</source>
        <translation>Navigation und Thema</translation>
    </message>
    <message>
        <source>&lt;p&gt;The help file &quot;%1&quot; is damaged and cannot be read.&lt;/p&gt;&lt;p&gt;Install the program again to restore it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Hilfedatei „%1“ ist beschädigt und kann nicht gelesen werden.&lt;/p&gt;&lt;p&gt;Installieren Sie das Programm erneut, um sie wiederherzustellen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The help file &quot;%1&quot; was not found or could not be read.&lt;/p&gt;&lt;p&gt;Brisko looks for its help file in the folder of the program. Install the program again to restore it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Hilfedatei „%1“ wurde nicht gefunden oder konnte nicht gelesen werden.&lt;/p&gt;&lt;p&gt;Brisko sucht seine Hilfedatei im Ordner des Programms. Installieren Sie das Programm erneut, um sie wiederherzustellen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The help file &quot;%1&quot; has no topic for the context number %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Hilfedatei „%1“ hat kein Thema zur Kontextnummer %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The topic &quot;%1&quot; in the help file &quot;%2&quot; is too large to be shown.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Das Thema „%1“ in der Hilfedatei „%2“ ist zu groß, um angezeigt zu werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Divider between navigation and topic</source>
        <translation>Trennlinie zwischen Navigation und Thema</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>%1 already exists.  Overwrite?</source>
        <translation>%1 ist bereits vorhanden.  Überschreiben?</translation>
    </message>
    <message>
        <source>Save changes to list before proceeding?</source>
        <translation>Änderungen an der Liste vorher speichern?</translation>
    </message>
</context>
<context>
    <name>ListExport</name>
    <message>
        <source>CSV, comma-separated (*.csv)|*.csv|CSV, semicolon-separated, decimal comma (*.csv)|*.csv</source>
        <translation>CSV, kommagetrennt (*.csv)|*.csv|CSV, semikolongetrennt, Dezimalkomma (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>From unit</source>
        <translation>Ausgangseinheit</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>To unit</source>
        <translation>Zieleinheit</translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>Unable to read the list file %1.<byte value="xd"/>%2</source>
        <translation>Die Listendatei %1 kann nicht gelesen werden.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Unable to save the list to %1.<byte value="xd"/>%2</source>
        <translation>Die Liste kann nicht in %1 gespeichert werden.<byte value="xd"/>%2</translation>
    </message>
</context>
<context>
    <name>ListPrinter</name>
    <message>
        <source>the printer</source>
        <translation>den Drucker</translation>
    </message>
    <message>
        <source>Unable to print the list: no default printer is set up.<byte value="xd"/>Set up a printer and try again.</source>
        <translation>Die Liste kann nicht gedruckt werden: Es ist kein Standarddrucker eingerichtet.<byte value="xd"/>Richten Sie einen Drucker ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Unable to print the list on %1.<byte value="xd"/>The printer did not accept the document.</source>
        <translation>Die Liste kann nicht auf %1 gedruckt werden.<byte value="xd"/>Der Drucker hat das Dokument nicht angenommen.</translation>
    </message>
</context>
<context>
    <name>ListReadNotice</name>
    <message>
        <source>%1 was only read in part.</source>
        <translation>%1 wurde nur teilweise gelesen.</translation>
    </message>
    <message>
        <source>It holds more than %1 rows; only the first %1 were read.</source>
        <translation>Die Datei enthält mehr als %1 Einträge; nur die ersten %1 wurden gelesen.</translation>
    </message>
    <message>
        <source>It is larger than %1 bytes; only the first %1 were read.</source>
        <translation>Die Datei ist größer als %1 Byte; nur die ersten %1 Byte wurden gelesen.</translation>
    </message>
    <message>
        <source>1 line was longer than %2 bytes and cut to that length.</source>
        <translation>1 Zeile war länger als %2 Byte und wurde auf diese Länge gekürzt.</translation>
    </message>
    <message>
        <source>%1 lines were longer than %2 bytes and cut to that length.</source>
        <translation>%1 Zeilen waren länger als %2 Byte und wurden auf diese Länge gekürzt.</translation>
    </message>
    <message>
        <source>1 line had fewer than six fields and was left out.</source>
        <translation>1 Zeile hatte weniger als sechs Felder und wurde ausgelassen.</translation>
    </message>
    <message>
        <source>%1 lines had fewer than six fields and were left out.</source>
        <translation>%1 Zeilen hatten weniger als sechs Felder und wurden ausgelassen.</translation>
    </message>
    <message>
        <source>1 line had fields after the sixth; they were left out.</source>
        <translation>1 Zeile hatte Felder nach dem sechsten; sie wurden ausgelassen.</translation>
    </message>
    <message>
        <source>%1 lines had fields after the sixth; they were left out.</source>
        <translation>%1 Zeilen hatten Felder nach dem sechsten; sie wurden ausgelassen.</translation>
    </message>
    <message>
        <source>1 line was not UTF-8 and was read as Windows-1252.</source>
        <translation>1 Zeile war nicht in UTF-8 und wurde als Windows-1252 gelesen.</translation>
    </message>
    <message>
        <source>%1 lines were not UTF-8 and were read as Windows-1252.</source>
        <translation>%1 Zeilen waren nicht in UTF-8 und wurden als Windows-1252 gelesen.</translation>
    </message>
    <message>
        <source>1 character was not valid UTF-16 and was replaced.</source>
        <translation>1 Zeichen war kein gültiges UTF-16 und wurde ersetzt.</translation>
    </message>
    <message>
        <source>%1 characters were not valid UTF-16 and were replaced.</source>
        <translation>%1 Zeichen waren kein gültiges UTF-16 und wurden ersetzt.</translation>
    </message>
    <message>
        <source>1 line grew past %2 bytes when renumbered or brought to UTF-8, and was cut to that length.</source>
        <translation>1 Zeile wurde beim Neunummerieren oder Umwandeln in UTF-8 länger als %2 Byte und auf diese Länge gekürzt.</translation>
    </message>
    <message>
        <source>%1 lines grew past %2 bytes when renumbered or brought to UTF-8, and were cut to that length.</source>
        <translation>%1 Zeilen wurden beim Neunummerieren oder Umwandeln in UTF-8 länger als %2 Byte und auf diese Länge gekürzt.</translation>
    </message>
    <message>
        <source>The list is not saved over it: Save asks for a file name.</source>
        <translation>Die Liste wird nicht über diese Datei gespeichert: Speichern fragt nach einem Dateinamen.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New List</source>
        <translation>&amp;Neue Liste</translation>
    </message>
    <message>
        <source>&amp;Open List...</source>
        <translation>Liste ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save List</source>
        <translation>Liste &amp;speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Export List...</source>
        <translation>Liste &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Brisko Help...</source>
        <translation>Brisko-Hilfe...</translation>
    </message>
    <message>
        <source>A&amp;bbreviations...</source>
        <translation>&amp;Abkürzungen...</translation>
    </message>
    <message>
        <source>&amp;Quick Start...</source>
        <translation>&amp;Schnellstart...</translation>
    </message>
    <message>
        <source>&amp;About Brisko...</source>
        <translation>Ü&amp;ber Brisko...</translation>
    </message>
    <message>
        <source>New List</source>
        <translation>Neue Liste</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Liste öffnen</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation>Liste speichern</translation>
    </message>
    <message>
        <source>Print List</source>
        <translation>Liste drucken</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
</context>
<context>
    <name>QuickList</name>
    <message>
        <source>Fractions should be entered as their decimal equivalent.</source>
        <translation>Brüche bitte als Dezimalzahl eingeben.</translation>
    </message>
    <message>
        <source>You must select a category.</source>
        <translation>Sie müssen eine Kategorie wählen.</translation>
    </message>
    <message>
        <source>You must select a unit to convert from.</source>
        <translation>Sie müssen die Ausgangseinheit wählen.</translation>
    </message>
    <message>
        <source>You must select a unit to convert to.</source>
        <translation>Sie müssen die Zieleinheit wählen.</translation>
    </message>
    <message>
        <source>You must enter a Start Value.</source>
        <translation>Sie müssen einen Startwert eingeben.</translation>
    </message>
    <message>
        <source>You must enter an Increment amount.</source>
        <translation>Sie müssen eine Schrittweite eingeben.</translation>
    </message>
    <message>
        <source>You must enter either an End Value or a Maximum Count.</source>
        <translation>Sie müssen einen Endwert oder eine Höchstanzahl eingeben.</translation>
    </message>
    <message>
        <source>End Value must be greater than Start Value.</source>
        <translation>Der Endwert muss größer als der Startwert sein.</translation>
    </message>
    <message>
        <source>You must enter an numeric value.<byte value="xd"/></source>
        <translation>Sie müssen einen Zahlenwert eingeben.<byte value="xd"/></translation>
    </message>
    <message>
        <source>You must enter an numeric value, or leave this field blank.<byte value="xd"/></source>
        <translation>Sie müssen einen Zahlenwert eingeben oder das Feld leer lassen.<byte value="xd"/></translation>
    </message>
    <message>
        <source>You must enter an integer, or leave this field blank.</source>
        <translation>Sie müssen eine ganze Zahl eingeben oder das Feld leer lassen.</translation>
    </message>
    <message>
        <source>Unable to convert %1 from %2 to %3: %4<byte value="xd"/>Fill List stopped at this value.</source>
        <translation>%1 kann nicht von %2 in %3 umgerechnet werden: %4<byte value="xd"/>Das Füllen der Liste endete bei diesem Wert.</translation>
    </message>
    <message>
        <source>Quick List</source>
        <translation>Schnellliste</translation>
    </message>
    <message>
        <source>Start Value:</source>
        <translation>Startwert:</translation>
    </message>
    <message>
        <source>Start value</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>Increment:</source>
        <translation>Schritt:</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <source>End Value:</source>
        <translation>Endwert:</translation>
    </message>
    <message>
        <source>End value</source>
        <translation>Endwert</translation>
    </message>
    <message>
        <source>Max Count:</source>
        <translation>Max. Anzahl:</translation>
    </message>
    <message>
        <source>Maximum count</source>
        <translation>Höchstanzahl</translation>
    </message>
    <message>
        <source>Fill List</source>
        <translation>Liste füllen</translation>
    </message>
    <message>
        <source>Fills the list with a range of conversions</source>
        <translation>Füllt die Liste mit einer Reihe von Umrechnungen</translation>
    </message>
</context>
<context>
    <name>ResultsList</name>
    <message>
        <source>The list is full: it holds at most %1 rows.</source>
        <translation>Die Liste ist voll: Sie fasst höchstens %1 Zeilen.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
</context>
<context>
    <name>ResultsModel</name>
    <message>
        <source>Units from</source>
        <translation>Einheiten von</translation>
    </message>
    <message>
        <source>Units converted from</source>
        <translation>Einheiten, aus denen umgerechnet wurde</translation>
    </message>
    <message>
        <source>Units to</source>
        <translation>Einheiten in</translation>
    </message>
    <message>
        <source>Units converted to</source>
        <translation>Einheiten, in die umgerechnet wurde</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortierung</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Some settings could not be read and were left out.</source>
        <translation>Einige Einstellungen konnten nicht gelesen werden und wurden ausgelassen.</translation>
    </message>
    <message>
        <source><byte value="xd"/>The settings file as it was is kept in %1.</source>
        <translation><byte value="xd"/>Die Einstellungsdatei im vorherigen Zustand liegt in %1.</translation>
    </message>
    <message>
        <source>Unable to read %1.<byte value="xd"/>It is either missing, empty, or corrupt.<byte value="xd"/>If it is lost or missing, you can download a new copy from: <byte value="xd"/>%2, <byte value="xd"/>or you can re-install the program to replace the missing file.<byte value="xd"/>See Help for more information.</source>
        <translation>%1 kann nicht gelesen werden.<byte value="xd"/>Die Datei fehlt, ist leer oder beschädigt.<byte value="xd"/>Wenn sie verloren gegangen ist, können Sie eine neue Kopie herunterladen von: <byte value="xd"/>%2, <byte value="xd"/>oder Sie installieren das Programm erneut, um die fehlende Datei zu ersetzen.<byte value="xd"/>Weitere Informationen finden Sie in der Hilfe.</translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <source>Up</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ab</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Brisko is a quick and easy to use unit converter tool for Windows based operating systems.</source>
        <translation>Brisko ist ein schnelles und einfach zu bedienendes Programm zum Umrechnen von Einheiten für Windows-Betriebssysteme.</translation>
    </message>
    <message>
        <source>Brisko supports most common and many not so common units of measure.</source>
        <translation>Brisko kennt die meisten gängigen und viele weniger gängige Maßeinheiten.</translation>
    </message>
    <message>
        <source>Warning: this program is protected by copyright law. Copying or passing on this program, or any part of it, without the permission of the copyright holder is not allowed and may be punished under the law.</source>
        <translation>Warnung: Dieses Programm ist urheberrechtlich geschützt. Das Kopieren oder Weitergeben dieses Programms oder von Teilen davon ohne Erlaubnis des Rechteinhabers ist nicht gestattet und kann strafrechtlich verfolgt werden.</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Die Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>Conversion Data Version: %1</source>
        <translation>Version der Umrechnungsdaten: %1</translation>
    </message>
    <message>
        <source>Brisko is a quick and easy to use unit converter tool for Linux based operating systems.</source>
        <translation>Brisko ist ein schnelles und einfach zu bedienendes Programm zum Umrechnen von Einheiten für Linux-Betriebssysteme.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Scroll the conversion panel sideways</source>
        <translation>Umrechnungsbereich seitlich verschieben</translation>
    </message>
    <message>
        <source>Scroll the conversion panel up and down</source>
        <translation>Umrechnungsbereich auf und ab verschieben</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Splitter</source>
        <translation>Trennbalken</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Path is not valid.</source>
        <translation>Der Pfad ist ungültig.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Dezimalstellen</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Factor:</source>
        <translation>Faktor:</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Faktor</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Versatz:</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>Scientific Notation</source>
        <translation>Wissenschaftliche Schreibweise</translation>
    </message>
    <message>
        <source>Use scientific notation for numbers larger than</source>
        <translation>Exponentialschreibweise für Zahlen über</translation>
    </message>
    <message>
        <source>Use scientific notation for numbers smaller than</source>
        <translation>Exponentialschreibweise für Zahlen unter</translation>
    </message>
    <message>
        <source>Apply Formatting Changes</source>
        <translation>Formatänderungen anwenden</translation>
    </message>
    <message>
        <source>To subsequent conversions (from this point forward)</source>
        <translation>Auf künftige Umrechnungen (ab jetzt)</translation>
    </message>
    <message>
        <source>To all values and results in list</source>
        <translation>Auf alle Werte und Ergebnisse der Liste</translation>
    </message>
    <message>
        <source>To selected value and result in list</source>
        <translation>Auf gewählten Wert und Ergebnis der Liste</translation>
    </message>
    <message>
        <source>Default Directory</source>
        <translation>Standardordner</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The decimal places for %1 must be a number from 0 to 255.</source>
        <translation>Die Dezimalstellen für %1 müssen eine Zahl von 0 bis 255 sein.</translation>
    </message>
    <message>
        <source>Exponent of the upper threshold</source>
        <translation>Exponent der oberen Schwelle</translation>
    </message>
    <message>
        <source>Exponent of the lower threshold</source>
        <translation>Exponent der unteren Schwelle</translation>
    </message>
    <message>
        <source>The decimal places for %1 must be a whole number, such as 3.</source>
        <translation>Die Dezimalstellen für %1 müssen eine ganze Zahl sein, etwa 3.</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Please do not make illegal copies.</source>
        <translation>Bitte keine illegalen Kopien anfertigen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
</context>
</TS>
