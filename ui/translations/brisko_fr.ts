<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: brisko [FILE]
</source>
        <translation>Usage : brisko [FICHIER]
</translation>
    </message>
    <message>
        <source>Convert values between units of measure and collect the results in a list.
</source>
        <translation>Convertir des valeurs entre unités de mesure et réunir les résultats dans une liste.
</translation>
    </message>
    <message>
        <source>  FILE       a list file (.bsk) to open when the window shows
</source>
        <translation>  FICHIER    un fichier de liste (.bsk) à ouvrir quand la fenêtre s’affiche
</translation>
    </message>
    <message>
        <source>  --help     show this text and exit
</source>
        <translation>  --help     afficher ce texte et quitter
</translation>
    </message>
    <message>
        <source>  --version  show the version and exit
</source>
        <translation>  --version  afficher la version et quitter
</translation>
    </message>
    <message>
        <source>Usage: brisko [--help | --version | FILE]
</source>
        <translation>Usage : brisko [--help | --version | FICHIER]
</translation>
    </message>
</context>
<context>
    <name>ConversionFailure</name>
    <message>
        <source>no conversion links the two units.</source>
        <translation>aucune conversion ne relie les deux unités.</translation>
    </message>
    <message>
        <source>the result is too large.</source>
        <translation>le résultat est trop grand.</translation>
    </message>
    <message>
        <source>there is not enough memory.</source>
        <translation>la mémoire est insuffisante.</translation>
    </message>
    <message>
        <source>an unexpected error stopped the conversion.</source>
        <translation>une erreur inattendue a interrompu la conversion.</translation>
    </message>
</context>
<context>
    <name>ConversionPanel</name>
    <message>
        <source>You must select a category from the list.</source>
        <translation>Vous devez choisir une catégorie dans la liste.</translation>
    </message>
    <message>
        <source>You must select a unit from the list.</source>
        <translation>Vous devez choisir une unité dans la liste.</translation>
    </message>
    <message>
        <source>You must enter an numeric value.<byte value="xd"/>Fractions should be entered as their decimal equivalent.</source>
        <translation>Vous devez entrer une valeur numérique.<byte value="xd"/>Saisissez les fractions sous forme décimale.</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Catégorie&#x202f;:</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Convert From:</source>
        <translation>De&#x202f;:</translation>
    </message>
    <message>
        <source>Convert from unit</source>
        <translation>Convertir de l&apos;unité</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>En&#x202f;:</translation>
    </message>
    <message>
        <source>Convert to unit</source>
        <translation>Convertir en l&apos;unité</translation>
    </message>
    <message>
        <source>Conversion rule</source>
        <translation>Règle de conversion</translation>
    </message>
    <message>
        <source>Convert Value</source>
        <translation>Convertir une valeur</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valeur&#x202f;:</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Résultat&#x202f;:</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Unable to convert %1 from %2 to %3: %4</source>
        <translation>Impossible de convertir %1 de %2 en %3 : %4</translation>
    </message>
</context>
<context>
    <name>ConversionRule</name>
    <message>
        <source>multiply by %1</source>
        <translation>multiplier par %1</translation>
    </message>
    <message>
        <source>add %2 then multiply by %1</source>
        <translation>ajouter %2 puis multiplier par %1</translation>
    </message>
    <message>
        <source>subtract %2 then multiply by %1</source>
        <translation>soustraire %2 puis multiplier par %1</translation>
    </message>
    <message>
        <source>multiply by %1 then add %2</source>
        <translation>multiplier par %1 puis ajouter %2</translation>
    </message>
    <message>
        <source>multiply by %1 then subtract %2</source>
        <translation>multiplier par %1 puis soustraire %2</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Files whose names are not in UTF-8:</source>
        <translation>Fichiers dont le nom n’est pas en UTF-8&#x202f;:</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>No such file or directory.</source>
        <translation>Aucun fichier ou dossier de ce type.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Permission non accordée.</translation>
    </message>
    <message>
        <source>Operation not permitted.</source>
        <translation>Opération non permise.</translation>
    </message>
    <message>
        <source>Is a directory.</source>
        <translation>Est un dossier.</translation>
    </message>
    <message>
        <source>Not a directory.</source>
        <translation>N’est pas un dossier.</translation>
    </message>
    <message>
        <source>No space left on device.</source>
        <translation>Aucun espace disponible sur le périphérique.</translation>
    </message>
    <message>
        <source>Disk quota exceeded.</source>
        <translation>Débordement du quota d’espace disque.</translation>
    </message>
    <message>
        <source>Read-only file system.</source>
        <translation>Système de fichiers accessible en lecture seulement.</translation>
    </message>
    <message>
        <source>File name too long.</source>
        <translation>Nom de fichier trop long.</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links.</source>
        <translation>Trop de niveaux de liens symboliques.</translation>
    </message>
    <message>
        <source>Input/output error.</source>
        <translation>Erreur d’entrée/sortie.</translation>
    </message>
    <message>
        <source>Too many open files.</source>
        <translation>Trop de fichiers ouverts.</translation>
    </message>
    <message>
        <source>Too many open files in system.</source>
        <translation>Trop de fichiers ouverts dans le système.</translation>
    </message>
    <message>
        <source>Device or resource busy.</source>
        <translation>Périphérique ou ressource occupé.</translation>
    </message>
    <message>
        <source>File too large.</source>
        <translation>Fichier trop gros.</translation>
    </message>
    <message>
        <source>Cannot allocate memory.</source>
        <translation>Impossible d’allouer de la mémoire.</translation>
    </message>
    <message>
        <source>No such device or address.</source>
        <translation>Aucun périphérique ou adresse.</translation>
    </message>
    <message>
        <source>No such device.</source>
        <translation>Aucun périphérique de ce type.</translation>
    </message>
    <message>
        <source>Stale file handle.</source>
        <translation>Descripteur de fichier périmé.</translation>
    </message>
    <message>
        <source>Value too large for defined data type.</source>
        <translation>Valeur trop grande pour le type de données défini.</translation>
    </message>
    <message>
        <source>Invalid argument.</source>
        <translation>Argument invalide.</translation>
    </message>
    <message>
        <source>It could not be read: it gave no data in time.</source>
        <translation>Il n’a pas pu être lu : il n’a fourni aucune donnée à temps.</translation>
    </message>
    <message>
        <source>Is a named pipe.</source>
        <translation>Est un tube nommé.</translation>
    </message>
    <message>
        <source>Is a device.</source>
        <translation>Est un périphérique.</translation>
    </message>
    <message>
        <source>Is a socket.</source>
        <translation>Est un socket.</translation>
    </message>
    <message>
        <source>Is not a regular file.</source>
        <translation>N’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>It holds binary data and is not a list file.</source>
        <translation>Il contient des données binaires et n’est pas un fichier de liste.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Brisko Help</source>
        <translation>Aide de Brisko</translation>
    </message>
    <message>
        <source>&lt;p&gt;The topic &quot;%1&quot; is not in the help file &quot;%2&quot;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La rubrique « %1 » ne figure pas dans le fichier d’aide « %2 ».&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Rubrique</translation>
    </message>
    <message>
        <source>Table of contents</source>
        <translation>Table des matières</translation>
    </message>
    <message>
        <source>Type the keyword to find</source>
        <translation>Tapez le mot-clé à chercher</translation>
    </message>
    <message>
        <source>Keyword to find</source>
        <translation>Mot-clé à chercher</translation>
    </message>
    <message>
        <source>Index keywords</source>
        <translation>Mots-clés de l&apos;index</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Afficher</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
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
        <translation>Navigation et rubrique</translation>
    </message>
    <message>
        <source>&lt;p&gt;The help file &quot;%1&quot; is damaged and cannot be read.&lt;/p&gt;&lt;p&gt;Install the program again to restore it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le fichier d’aide « %1 » est endommagé et ne peut pas être lu.&lt;/p&gt;&lt;p&gt;Réinstallez le programme pour le rétablir.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The help file &quot;%1&quot; was not found or could not be read.&lt;/p&gt;&lt;p&gt;Brisko looks for its help file in the folder of the program. Install the program again to restore it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le fichier d’aide « %1 » est introuvable ou illisible.&lt;/p&gt;&lt;p&gt;Brisko cherche son fichier d’aide dans le dossier du programme. Réinstallez le programme pour le rétablir.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The help file &quot;%1&quot; has no topic for the context number %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le fichier d’aide « %1 » n’a pas de rubrique pour le numéro de contexte %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The topic &quot;%1&quot; in the help file &quot;%2&quot; is too large to be shown.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La rubrique « %1 » du fichier d’aide « %2 » est trop volumineuse pour être affichée.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Divider between navigation and topic</source>
        <translation>Séparateur entre la navigation et la rubrique</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>%1 already exists.  Overwrite?</source>
        <translation>%1 existe déjà.  Le remplacer ?</translation>
    </message>
    <message>
        <source>Save changes to list before proceeding?</source>
        <translation>Enregistrer les modifications de la liste avant de continuer ?</translation>
    </message>
</context>
<context>
    <name>ListExport</name>
    <message>
        <source>CSV, comma-separated (*.csv)|*.csv|CSV, semicolon-separated, decimal comma (*.csv)|*.csv</source>
        <translation>CSV, séparateur virgule (*.csv)|*.csv|CSV, séparateur point-virgule, virgule décimale (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>From unit</source>
        <translation>Unité de départ</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>To unit</source>
        <translation>Unité d’arrivée</translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>Unable to read the list file %1.<byte value="xd"/>%2</source>
        <translation>Impossible de lire le fichier de liste %1.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Unable to save the list to %1.<byte value="xd"/>%2</source>
        <translation>Impossible d’enregistrer la liste dans %1.<byte value="xd"/>%2</translation>
    </message>
</context>
<context>
    <name>ListPrinter</name>
    <message>
        <source>the printer</source>
        <translation>l&apos;imprimante</translation>
    </message>
    <message>
        <source>Unable to print the list: no default printer is set up.<byte value="xd"/>Set up a printer and try again.</source>
        <translation>Impossible d&apos;imprimer la liste : aucune imprimante par défaut n&apos;est configurée.<byte value="xd"/>Configurez une imprimante et réessayez.</translation>
    </message>
    <message>
        <source>Unable to print the list on %1.<byte value="xd"/>The printer did not accept the document.</source>
        <translation>Impossible d&apos;imprimer la liste sur %1.<byte value="xd"/>L&apos;imprimante n&apos;a pas accepté le document.</translation>
    </message>
</context>
<context>
    <name>ListReadNotice</name>
    <message>
        <source>%1 was only read in part.</source>
        <translation>%1 n’a été lu qu’en partie.</translation>
    </message>
    <message>
        <source>It holds more than %1 rows; only the first %1 were read.</source>
        <translation>Le fichier contient plus de %1 entrées ; seules les %1 premières ont été lues.</translation>
    </message>
    <message>
        <source>It is larger than %1 bytes; only the first %1 were read.</source>
        <translation>Le fichier dépasse %1 octets ; seuls les %1 premiers octets ont été lus.</translation>
    </message>
    <message>
        <source>1 line was longer than %2 bytes and cut to that length.</source>
        <translation>1 ligne dépassait %2 octets et a été coupée à cette longueur.</translation>
    </message>
    <message>
        <source>%1 lines were longer than %2 bytes and cut to that length.</source>
        <translation>%1 lignes dépassaient %2 octets et ont été coupées à cette longueur.</translation>
    </message>
    <message>
        <source>1 line had fewer than six fields and was left out.</source>
        <translation>1 ligne avait moins de six champs et a été ignorée.</translation>
    </message>
    <message>
        <source>%1 lines had fewer than six fields and were left out.</source>
        <translation>%1 lignes avaient moins de six champs et ont été ignorées.</translation>
    </message>
    <message>
        <source>1 line had fields after the sixth; they were left out.</source>
        <translation>1 ligne avait des champs après le sixième ; ils ont été ignorés.</translation>
    </message>
    <message>
        <source>%1 lines had fields after the sixth; they were left out.</source>
        <translation>%1 lignes avaient des champs après le sixième ; ils ont été ignorés.</translation>
    </message>
    <message>
        <source>1 line was not UTF-8 and was read as Windows-1252.</source>
        <translation>1 ligne n’était pas en UTF-8 et a été lue en Windows-1252.</translation>
    </message>
    <message>
        <source>%1 lines were not UTF-8 and were read as Windows-1252.</source>
        <translation>%1 lignes n’étaient pas en UTF-8 et ont été lues en Windows-1252.</translation>
    </message>
    <message>
        <source>1 character was not valid UTF-16 and was replaced.</source>
        <translation>1 caractère n’était pas de l’UTF-16 valide et a été remplacé.</translation>
    </message>
    <message>
        <source>%1 characters were not valid UTF-16 and were replaced.</source>
        <translation>%1 caractères n’étaient pas de l’UTF-16 valide et ont été remplacés.</translation>
    </message>
    <message>
        <source>1 line grew past %2 bytes when renumbered or brought to UTF-8, and was cut to that length.</source>
        <translation>1 ligne a dépassé %2 octets lors de la renumérotation ou du passage en UTF-8, et a été coupée à cette longueur.</translation>
    </message>
    <message>
        <source>%1 lines grew past %2 bytes when renumbered or brought to UTF-8, and were cut to that length.</source>
        <translation>%1 lignes ont dépassé %2 octets lors de la renumérotation ou du passage en UTF-8, et ont été coupées à cette longueur.</translation>
    </message>
    <message>
        <source>The list is not saved over it: Save asks for a file name.</source>
        <translation>La liste ne sera pas enregistrée dans ce fichier : Enregistrer demande un nom de fichier.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New List</source>
        <translation>&amp;Nouvelle liste</translation>
    </message>
    <message>
        <source>&amp;Open List...</source>
        <translation>&amp;Ouvrir une liste...</translation>
    </message>
    <message>
        <source>&amp;Save List</source>
        <translation>&amp;Enregistrer la liste</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Export List...</source>
        <translation>E&amp;xporter la liste...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Aperçu avant impression...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Brisko Help...</source>
        <translation>Aide de Brisko...</translation>
    </message>
    <message>
        <source>A&amp;bbreviations...</source>
        <translation>A&amp;bréviations...</translation>
    </message>
    <message>
        <source>&amp;Quick Start...</source>
        <translation>&amp;Démarrage rapide...</translation>
    </message>
    <message>
        <source>&amp;About Brisko...</source>
        <translation>À &amp;propos de Brisko...</translation>
    </message>
    <message>
        <source>New List</source>
        <translation>Nouvelle liste</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Ouvrir une liste</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation>Enregistrer la liste</translation>
    </message>
    <message>
        <source>Print List</source>
        <translation>Imprimer la liste</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
</context>
<context>
    <name>QuickList</name>
    <message>
        <source>Fractions should be entered as their decimal equivalent.</source>
        <translation>Saisissez les fractions sous forme décimale.</translation>
    </message>
    <message>
        <source>You must select a category.</source>
        <translation>Vous devez choisir une catégorie.</translation>
    </message>
    <message>
        <source>You must select a unit to convert from.</source>
        <translation>Vous devez choisir l&apos;unité de départ.</translation>
    </message>
    <message>
        <source>You must select a unit to convert to.</source>
        <translation>Vous devez choisir l&apos;unité d&apos;arrivée.</translation>
    </message>
    <message>
        <source>You must enter a Start Value.</source>
        <translation>Vous devez entrer une valeur de départ.</translation>
    </message>
    <message>
        <source>You must enter an Increment amount.</source>
        <translation>Vous devez entrer un pas.</translation>
    </message>
    <message>
        <source>You must enter either an End Value or a Maximum Count.</source>
        <translation>Vous devez entrer une valeur de fin ou un nombre maximal.</translation>
    </message>
    <message>
        <source>End Value must be greater than Start Value.</source>
        <translation>La valeur de fin doit être supérieure à la valeur de départ.</translation>
    </message>
    <message>
        <source>You must enter an numeric value.<byte value="xd"/></source>
        <translation>Vous devez entrer une valeur numérique.<byte value="xd"/></translation>
    </message>
    <message>
        <source>You must enter an numeric value, or leave this field blank.<byte value="xd"/></source>
        <translation>Vous devez entrer une valeur numérique ou laisser ce champ vide.<byte value="xd"/></translation>
    </message>
    <message>
        <source>You must enter an integer, or leave this field blank.</source>
        <translation>Vous devez entrer un nombre entier ou laisser ce champ vide.</translation>
    </message>
    <message>
        <source>Unable to convert %1 from %2 to %3: %4<byte value="xd"/>Fill List stopped at this value.</source>
        <translation>Impossible de convertir %1 de %2 en %3 : %4<byte value="xd"/>Le remplissage de la liste s’est arrêté à cette valeur.</translation>
    </message>
    <message>
        <source>Quick List</source>
        <translation>Liste rapide</translation>
    </message>
    <message>
        <source>Start Value:</source>
        <translation>Départ&#x202f;:</translation>
    </message>
    <message>
        <source>Start value</source>
        <translation>Valeur de départ</translation>
    </message>
    <message>
        <source>Increment:</source>
        <translation>Pas&#x202f;:</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>End Value:</source>
        <translation>Fin&#x202f;:</translation>
    </message>
    <message>
        <source>End value</source>
        <translation>Valeur de fin</translation>
    </message>
    <message>
        <source>Max Count:</source>
        <translation>Nombre max.&#x202f;:</translation>
    </message>
    <message>
        <source>Maximum count</source>
        <translation>Nombre maximal</translation>
    </message>
    <message>
        <source>Fill List</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>Fills the list with a range of conversions</source>
        <translation>Remplit la liste avec une série de conversions</translation>
    </message>
</context>
<context>
    <name>ResultsList</name>
    <message>
        <source>The list is full: it holds at most %1 rows.</source>
        <translation>La liste est pleine : elle contient au plus %1 lignes.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
</context>
<context>
    <name>ResultsModel</name>
    <message>
        <source>Units from</source>
        <translation>Unités de départ</translation>
    </message>
    <message>
        <source>Units converted from</source>
        <translation>Unités converties depuis</translation>
    </message>
    <message>
        <source>Units to</source>
        <translation>Unités d&apos;arrivée</translation>
    </message>
    <message>
        <source>Units converted to</source>
        <translation>Unités converties vers</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Tri</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Some settings could not be read and were left out.</source>
        <translation>Certains réglages n&apos;ont pas pu être lus et ont été ignorés.</translation>
    </message>
    <message>
        <source><byte value="xd"/>The settings file as it was is kept in %1.</source>
        <translation><byte value="xd"/>Le fichier de réglages tel qu’il était est conservé dans %1.</translation>
    </message>
    <message>
        <source>Unable to read %1.<byte value="xd"/>It is either missing, empty, or corrupt.<byte value="xd"/>If it is lost or missing, you can download a new copy from: <byte value="xd"/>%2, <byte value="xd"/>or you can re-install the program to replace the missing file.<byte value="xd"/>See Help for more information.</source>
        <translation>Impossible de lire %1.<byte value="xd"/>Le fichier est absent, vide ou endommagé.<byte value="xd"/>S’il est perdu ou absent, vous pouvez en télécharger une nouvelle copie depuis : <byte value="xd"/>%2, <byte value="xd"/>ou réinstaller le programme pour remplacer le fichier manquant.<byte value="xd"/>Voir l’aide pour plus d’informations.</translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Brisko is a quick and easy to use unit converter tool for Windows based operating systems.</source>
        <translation>Brisko est un outil de conversion d&apos;unités rapide et simple pour les systèmes d&apos;exploitation Windows.</translation>
    </message>
    <message>
        <source>Brisko supports most common and many not so common units of measure.</source>
        <translation>Brisko connaît la plupart des unités de mesure courantes et bien d&apos;autres moins courantes.</translation>
    </message>
    <message>
        <source>Warning: this program is protected by copyright law. Copying or passing on this program, or any part of it, without the permission of the copyright holder is not allowed and may be punished under the law.</source>
        <translation>Avertissement : ce programme est protégé par le droit d&apos;auteur. Toute copie ou diffusion de ce programme, en tout ou en partie, sans l&apos;autorisation du titulaire des droits est interdite et peut être punie par la loi.</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Infos &amp;système...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>Conversion Data Version: %1</source>
        <translation>Version des données de conversion : %1</translation>
    </message>
    <message>
        <source>Brisko is a quick and easy to use unit converter tool for Linux based operating systems.</source>
        <translation>Brisko est un outil de conversion d&apos;unités rapide et simple pour les systèmes d&apos;exploitation Linux.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Scroll the conversion panel sideways</source>
        <translation>Faire défiler le panneau de conversion horizontalement</translation>
    </message>
    <message>
        <source>Scroll the conversion panel up and down</source>
        <translation>Faire défiler le panneau de conversion verticalement</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Splitter</source>
        <translation>Séparateur</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Path is not valid.</source>
        <translation>Le chemin n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Décimales</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valeur&#x202f;:</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Résultat&#x202f;:</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Factor:</source>
        <translation>Facteur&#x202f;:</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Facteur</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Écart&#x202f;:</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Scientific Notation</source>
        <translation>Notation scientifique</translation>
    </message>
    <message>
        <source>Use scientific notation for numbers larger than</source>
        <translation>Notation scientifique au-delà de</translation>
    </message>
    <message>
        <source>Use scientific notation for numbers smaller than</source>
        <translation>Notation scientifique en deçà de</translation>
    </message>
    <message>
        <source>Apply Formatting Changes</source>
        <translation>Appliquer les changements de format</translation>
    </message>
    <message>
        <source>To subsequent conversions (from this point forward)</source>
        <translation>Aux conversions suivantes (à partir de maintenant)</translation>
    </message>
    <message>
        <source>To all values and results in list</source>
        <translation>À toutes les valeurs et résultats de la liste</translation>
    </message>
    <message>
        <source>To selected value and result in list</source>
        <translation>À la valeur et au résultat choisis dans la liste</translation>
    </message>
    <message>
        <source>Default Directory</source>
        <translation>Dossier par défaut</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Lieu&#x202f;:</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The decimal places for %1 must be a number from 0 to 255.</source>
        <translation>Les décimales pour %1 doivent être un nombre de 0 à 255.</translation>
    </message>
    <message>
        <source>Exponent of the upper threshold</source>
        <translation>Exposant du seuil supérieur</translation>
    </message>
    <message>
        <source>Exponent of the lower threshold</source>
        <translation>Exposant du seuil inférieur</translation>
    </message>
    <message>
        <source>The decimal places for %1 must be a whole number, such as 3.</source>
        <translation>Les décimales pour %1 doivent être un nombre entier, par exemple 3.</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Please do not make illegal copies.</source>
        <translation>Merci de ne pas faire de copies illégales.</translation>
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
