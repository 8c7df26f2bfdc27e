<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About MyApp</source>
        <translation>À propos de MyApp</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Application Title</source>
        <translation>Titre de l&apos;application</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Best Euro Tool</source>
        <translation>Meilleur outil euro</translation>
    </message>
    <message>
        <source>All 24 currencies in one click: ready for the euro!</source>
        <translation>Les 24 devises en un clic&#xa0;: prêt pour l&apos;euro&#xa0;!</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>Version %1.%2</source>
        <translation>Version %1.%2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the amount &quot;%1&quot; is not a number: decimals take a &quot;.&quot; (%2); a &quot;,&quot; only separates groups of three digits</source>
        <translation>le montant « %1 » n’est pas un nombre : les décimales suivent un « . » (%2) ; une « , » ne sépare que les groupes de trois chiffres</translation>
    </message>
    <message>
        <source>the amount &quot;%1&quot; is not a number</source>
        <translation>le montant « %1 » n’est pas un nombre</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s title and version.</source>
        <translation>Affiche le titre et la version du programme.</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>MONTANT</translation>
    </message>
    <message>
        <source>Results with 0, 1 or 2 decimals (default: the stored choice).</source>
        <translation>Résultats avec 0, 1 ou 2 décimales (par défaut : le choix enregistré).</translation>
    </message>
    <message>
        <source>Converts through the euro or the US dollar rates (default: the stored base).</source>
        <translation>Convertit par les cours de l’euro ou du dollar américain (par défaut : la base enregistrée).</translation>
    </message>
    <message>
        <source>Writes the results as CSV (code,name,shown,value), as Save Results As does.</source>
        <translation>Écrit les résultats en CSV (code,name,shown,value), comme « Enregistrer les résultats sous ».</translation>
    </message>
    <message>
        <source>Downloads the ECB&apos;s reference rates of the latest working day and stores them as the rates of both bases, as Update Rates from the ECB does.</source>
        <translation>Télécharge les cours de référence de la BCE du dernier jour ouvré et les enregistre comme cours des deux bases, comme « Mettre à jour les cours depuis la BCE ».</translation>
    </message>
    <message>
        <source>Stores the rates of an ECB rates file (.xml or .csv), as Import Rates File does.</source>
        <translation>Enregistre les cours d’un fichier de cours de la BCE (.xml ou .csv), comme « Importer un fichier de cours ».</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>The currency converted from, with --convert.</source>
        <translation>La monnaie de départ, avec --convert.</translation>
    </message>
    <message>
        <source>[CODE]</source>
        <translation>[CODE]</translation>
    </message>
    <message>
        <source>%1 and %2 cannot go together</source>
        <translation>%1 et %2 ne vont pas ensemble</translation>
    </message>
    <message>
        <source>--base takes eur or usd, not &quot;%1&quot;</source>
        <translation>--base prend eur ou usd, pas « %1 »</translation>
    </message>
    <message>
        <source>--convert needs an amount and a currency: --convert AMOUNT CODE</source>
        <translation>--convert demande un montant et une monnaie : --convert MONTANT CODE</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argument inattendu « %1 »</translation>
    </message>
    <message>
        <source>--decimals takes 0, 1 or 2, not &quot;%1&quot;</source>
        <translation>--decimals prend 0, 1 ou 2, pas « %1 »</translation>
    </message>
    <message>
        <source>--%1 goes with --convert</source>
        <translation>--%1 va avec --convert</translation>
    </message>
    <message>
        <source>--base goes with --convert or --rates</source>
        <translation>--base va avec --convert ou --rates</translation>
    </message>
    <message>
        <source>Check the rate of %1</source>
        <translation>Vérifiez le taux : %1</translation>
    </message>
    <message>
        <source>Try &quot;movrant --help&quot; for more information.</source>
        <translation>« movrant --help » donne plus d’informations.</translation>
    </message>
    <message>
        <source>Converts an amount between the currencies Movrant knows (the euro, the currencies it replaced and the ECB&apos;s reference currencies) at the rates the converter window uses.
Without arguments, movrant opens the converter window.</source>
        <translation>Convertit un montant entre les monnaies que Movrant connaît (l’euro, les monnaies qu’il a remplacées et les monnaies de référence de la BCE) aux taux de la fenêtre du convertisseur.
Sans arguments, movrant ouvre la fenêtre du convertisseur.</translation>
    </message>
    <message>
        <source>Converts AMOUNT of the currency CODE (an ISO code such as BGN, or a name such as &quot;German Mark&quot;) into the currencies the converter window shows, in its order.</source>
        <translation>Convertit MONTANT de la monnaie CODE (un code ISO comme BGN, ou un nom comme « Mark allemand ») dans les monnaies que montre la fenêtre du convertisseur, dans son ordre.</translation>
    </message>
    <message>
        <source>Only these currencies, in this order: ISO codes or names separated by commas. With a single one and without --csv, its result alone is printed, as a plain number.</source>
        <translation>Seulement ces monnaies, dans cet ordre : codes ISO ou noms séparés par des virgules. Avec une seule et sans --csv, seul son résultat est écrit, comme un simple nombre.</translation>
    </message>
    <message>
        <source>CODE[,CODE...]</source>
        <translation>CODE[,CODE...]</translation>
    </message>
    <message>
        <source>Every currency Movrant knows, in the order of --currencies.</source>
        <translation>Toutes les monnaies que Movrant connaît, dans l’ordre de --currencies.</translation>
    </message>
    <message>
        <source>Shows the rates in force of the currencies the converter window shows (or those of --to or --all) and where they come from.</source>
        <translation>Affiche les cours en vigueur des monnaies que montre la fenêtre du convertisseur (ou de celles de --to ou --all) et leur provenance.</translation>
    </message>
    <message>
        <source>Lists every currency Movrant knows: its code, name and kind, the irrevocable rate and its day for a currency the euro replaced, and whether a rate is known.</source>
        <translation>Liste toutes les monnaies que Movrant connaît : code, nom et genre, pour une monnaie remplacée par l’euro le taux irrévocable et son jour, et si un taux est connu.</translation>
    </message>
    <message>
        <source>--to and --all cannot go together</source>
        <translation>--to et --all ne vont pas ensemble</translation>
    </message>
    <message>
        <source>unknown currency &quot;%1&quot; in --to: give ISO codes or names separated by commas (movrant --currencies lists them)</source>
        <translation>monnaie inconnue « %1 » dans --to : indiquez des codes ISO ou des noms séparés par des virgules (movrant --currencies les liste)</translation>
    </message>
    <message>
        <source>--%1 goes with --convert or --rates</source>
        <translation>--%1 va avec --convert ou --rates</translation>
    </message>
    <message>
        <source>nothing to do: give --convert AMOUNT CODE, --rates, --currencies, --update-rates or --rates-file FILE</source>
        <translation>rien à faire : indiquez --convert MONTANT CODE, --rates, --currencies, --update-rates ou --rates-file FICHIER</translation>
    </message>
    <message>
        <source>unknown currency &quot;%1&quot;: give an ISO code or a currency&apos;s name (movrant --currencies lists them)</source>
        <translation>monnaie inconnue « %1 » : indiquez un code ISO ou le nom d’une monnaie (movrant --currencies les liste)</translation>
    </message>
    <message>
        <source>none of these currencies has a rate yet</source>
        <translation>aucune de ces monnaies n’a encore de taux</translation>
    </message>
    <message>
        <source>euro</source>
        <translation>euro</translation>
    </message>
    <message>
        <source>replaced</source>
        <translation>remplacée</translation>
    </message>
    <message>
        <source>%1 per euro since %2</source>
        <translation>%1 pour un euro depuis le %2</translation>
    </message>
    <message>
        <source>ECB reference</source>
        <translation>référence BCE</translation>
    </message>
    <message>
        <source>rate known</source>
        <translation>taux connu</translation>
    </message>
    <message>
        <source>no rate yet</source>
        <translation>pas encore de taux</translation>
    </message>
    <message>
        <source>no rate</source>
        <translation>pas de taux</translation>
    </message>
    <message>
        <source>%1 has no rate yet: update the rates (movrant --update-rates, or --rates-file FILE)</source>
        <translation>%1 n’a pas encore de taux : mettez les taux à jour (movrant --update-rates, ou --rates-file FICHIER)</translation>
    </message>
    <message>
        <source>With --convert or --rates: the ECB&apos;s rates of that day (from 1999-01-04 to today; a day without rates takes the working day before), for this run only. The ECB&apos;s history of rates is downloaded once and kept in the cache folder.</source>
        <translation>Avec --convert ou --rates&#xa0;: les taux de la BCE de ce jour (du 1999-01-04 à aujourd&apos;hui&#xa0;; un jour sans taux prend le jour ouvré précédent), pour cette exécution seulement. L&apos;historique des taux de la BCE est téléchargé une fois et gardé dans le dossier de cache.</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>--date goes with --convert or --rates</source>
        <translation>--date va avec --convert ou --rates</translation>
    </message>
    <message>
        <source>--date takes a day from %1 to today (%2) as YYYY-MM-DD, not &quot;%3&quot;</source>
        <translation>--date prend un jour du %1 à aujourd&apos;hui (%2) sous la forme AAAA-MM-JJ, pas «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>%1 had no rate on %2: the ECB did not quote it that day</source>
        <translation>%1 n&apos;avait pas de taux le %2&#xa0;: la BCE ne la cotait pas ce jour-là</translation>
    </message>
    <message>
        <source>The network part of movrant cannot be loaded: %1</source>
        <translation>La partie réseau de movrant ne peut pas être chargée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ConverterMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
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
        <source>&amp;Edit Mode</source>
        <translation>Mode é&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Normal Mode</source>
        <translation>Mode &amp;normal</translation>
    </message>
    <message>
        <source>&amp;Integers Only</source>
        <translation>&amp;Entiers seulement</translation>
    </message>
    <message>
        <source>&amp;1 Decimal</source>
        <translation>&amp;1 décimale</translation>
    </message>
    <message>
        <source>&amp;2 Decimals</source>
        <translation>&amp;2 décimales</translation>
    </message>
    <message>
        <source>Switch to &amp;US Dollar Base</source>
        <translation>Passer à la base dollar &amp;US</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Movrant Help...</source>
        <translation>Aide de &amp;Movrant...</translation>
    </message>
    <message>
        <source>&amp;About Movrant...</source>
        <translation>À &amp;propos de Movrant...</translation>
    </message>
    <message>
        <source>&amp;Cancel Edit Mode</source>
        <translation>&amp;Annuler la modification</translation>
    </message>
    <message>
        <source>&amp;Copy Results</source>
        <translation>&amp;Copier les résultats</translation>
    </message>
    <message>
        <source>&amp;Save Results As...</source>
        <translation>&amp;Enregistrer les résultats sous...</translation>
    </message>
    <message>
        <source>&amp;Import Rates File...</source>
        <translation>&amp;Importer un fichier de cours...</translation>
    </message>
    <message>
        <source>&amp;Update Rates from the ECB</source>
        <translation>Mettre à jour les cours depuis la &amp;BCE</translation>
    </message>
    <message>
        <source>Reset to &amp;Built-in Rates</source>
        <translation>&amp;Rétablir les taux intégrés</translation>
    </message>
    <message>
        <source>Rates of a &amp;Past Day...</source>
        <translation>Cours d&apos;un jour &amp;passé...</translation>
    </message>
    <message>
        <source>Back to &amp;Current Rates</source>
        <translation>Revenir aux cours &amp;actuels</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>Ani&amp;mations</translation>
    </message>
    <message>
        <source>Choose &amp;Currencies...</source>
        <translation>&amp;Choisir les devises...</translation>
    </message>
</context>
<context>
    <name>ConverterWindow</name>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Make a conversion and then While the cursor is inside a text box Press and Hold {F9}</source>
        <translation>Faites une conversion puis, le curseur dans une zone de texte, maintenez {F9} enfoncée</translation>
    </message>
    <message>
        <source>Please enter amount here &gt;&gt;&gt;&gt;</source>
        <translation>Saisissez le montant ici &gt;&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Check the rate of %1</source>
        <translation>Vérifiez le taux&#xa0;: %1</translation>
    </message>
    <message>
        <source>Sorry, Can&apos;t Exit while in Edit Mode</source>
        <translation>Désolé, impossible de quitter en mode édition</translation>
    </message>
    <message>
        <source>Too long: %1 characters at most</source>
        <translation>Trop long&#xa0;: %1 caractères au plus</translation>
    </message>
    <message>
        <source>Edit the rates, then Tools &gt; Normal Mode (Ctrl+N) checks and keeps them; Esc discards the changes</source>
        <translation>Modifiez les taux, puis Outils &gt; Mode normal (Ctrl+N) les vérifie et les garde&#xa0;; Échap annule les modifications</translation>
    </message>
    <message>
        <source>Another Movrant window or the command line changed the stored rates while you edited them: only the rates you changed are stored, the others are taken from the store.</source>
        <translation>Une autre fenêtre de Movrant ou la ligne de commande a modifié les taux enregistrés pendant que vous les modifiiez&#xa0;: seuls les taux que vous avez changés sont enregistrés&#xa0;; les autres sont repris des réglages enregistrés.</translation>
    </message>
</context>
<context>
    <name>Currency</name>
    <message>
        <source>Austrian Schilling</source>
        <translation>Schilling autrichien</translation>
    </message>
    <message>
        <source>Belgian Franc</source>
        <translation>Franc belge</translation>
    </message>
    <message>
        <source>Brazilian Real</source>
        <translation>Real brésilien</translation>
    </message>
    <message>
        <source>Canadian Dollar</source>
        <translation>Dollar canadien</translation>
    </message>
    <message>
        <source>China Renminbi</source>
        <translation>Renminbi chinois</translation>
    </message>
    <message>
        <source>Danish Krone</source>
        <translation>Couronne danoise</translation>
    </message>
    <message>
        <source>Dutch Guilder</source>
        <translation>Florin néerlandais</translation>
    </message>
    <message>
        <source>Finnish Markka</source>
        <translation>Mark finlandais</translation>
    </message>
    <message>
        <source>French Franc</source>
        <translation>Franc français</translation>
    </message>
    <message>
        <source>German Mark</source>
        <translation>Mark allemand</translation>
    </message>
    <message>
        <source>Greek Drachma</source>
        <translation>Drachme grecque</translation>
    </message>
    <message>
        <source>Iceland Krona</source>
        <translation>Couronne islandaise</translation>
    </message>
    <message>
        <source>Irish Punt</source>
        <translation>Livre irlandaise</translation>
    </message>
    <message>
        <source>Italian Lira</source>
        <translation>Lire italienne</translation>
    </message>
    <message>
        <source>Luxembrg. Franc</source>
        <translation>Franc luxembourgeois</translation>
    </message>
    <message>
        <source>Norwegian Krone</source>
        <translation>Couronne norvégienne</translation>
    </message>
    <message>
        <source>Port.Escudo</source>
        <translation>Escudo portugais</translation>
    </message>
    <message>
        <source>Spanish Peseta</source>
        <translation>Peseta espagnole</translation>
    </message>
    <message>
        <source>Swedish Krona</source>
        <translation>Couronne suédoise</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <translation>Franc suisse</translation>
    </message>
    <message>
        <source>British Pound</source>
        <translation>Livre sterling</translation>
    </message>
    <message>
        <source>Japanese Yen</source>
        <translation>Yen japonais</translation>
    </message>
    <message>
        <source>US Dollar</source>
        <translation>Dollar américain</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>Austrian Schilling</source>
        <comment>caption</comment>
        <translation>Schilling autrichien</translation>
    </message>
    <message>
        <source>Belgian Franc</source>
        <comment>caption</comment>
        <translation>Franc belge</translation>
    </message>
    <message>
        <source>Brazilian Real</source>
        <comment>caption</comment>
        <translation>Real brésilien</translation>
    </message>
    <message>
        <source>Canadian Dollar</source>
        <comment>caption</comment>
        <translation>Dollar canadien</translation>
    </message>
    <message>
        <source>China Renminbi</source>
        <comment>caption</comment>
        <translation>Renminbi chinois</translation>
    </message>
    <message>
        <source>Danish Krone</source>
        <comment>caption</comment>
        <translation>Couronne danoise</translation>
    </message>
    <message>
        <source>Dutch Guilder</source>
        <comment>caption</comment>
        <translation>Florin néerlandais</translation>
    </message>
    <message>
        <source>Finnish Markka</source>
        <comment>caption</comment>
        <translation>Mark finlandais</translation>
    </message>
    <message>
        <source>French Franc</source>
        <comment>caption</comment>
        <translation>Franc français</translation>
    </message>
    <message>
        <source>German Mark</source>
        <comment>caption</comment>
        <translation>Mark allemand</translation>
    </message>
    <message>
        <source>Greek Drachma</source>
        <comment>caption</comment>
        <translation>Drachme grecque</translation>
    </message>
    <message>
        <source>Iceland Krona</source>
        <comment>caption</comment>
        <translation>Cour. islandaise</translation>
    </message>
    <message>
        <source>Irish Punt</source>
        <comment>caption</comment>
        <translation>Livre irlandaise</translation>
    </message>
    <message>
        <source>Italian Lira</source>
        <comment>caption</comment>
        <translation>Lire italienne</translation>
    </message>
    <message>
        <source>Luxembrg. Franc</source>
        <comment>caption</comment>
        <translation>Franc luxemb.</translation>
    </message>
    <message>
        <source>Norwegian Krone</source>
        <comment>caption</comment>
        <translation>Cour. norvégienne</translation>
    </message>
    <message>
        <source>Port.Escudo</source>
        <comment>caption</comment>
        <translation>Escudo portugais</translation>
    </message>
    <message>
        <source>Spanish Peseta</source>
        <comment>caption</comment>
        <translation>Peseta espagnole</translation>
    </message>
    <message>
        <source>Swedish Krona</source>
        <comment>caption</comment>
        <translation>Couronne suédoise</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <comment>caption</comment>
        <translation>Franc suisse</translation>
    </message>
    <message>
        <source>British Pound</source>
        <comment>caption</comment>
        <translation>Livre sterling</translation>
    </message>
    <message>
        <source>Japanese Yen</source>
        <comment>caption</comment>
        <translation>Yen japonais</translation>
    </message>
    <message>
        <source>US Dollar</source>
        <comment>caption</comment>
        <translation>Dollar US</translation>
    </message>
    <message>
        <source>Slovenian Tolar</source>
        <translation>Tolar slovène</translation>
    </message>
    <message>
        <source>Cyprus Pound</source>
        <translation>Livre chypriote</translation>
    </message>
    <message>
        <source>Maltese Lira</source>
        <translation>Lire maltaise</translation>
    </message>
    <message>
        <source>Slovak Koruna</source>
        <translation>Couronne slovaque</translation>
    </message>
    <message>
        <source>Estonian Kroon</source>
        <translation>Couronne estonienne</translation>
    </message>
    <message>
        <source>Latvian Lats</source>
        <translation>Lats letton</translation>
    </message>
    <message>
        <source>Lithuanian Litas</source>
        <translation>Litas lituanien</translation>
    </message>
    <message>
        <source>Croatian Kuna</source>
        <translation>Kuna croate</translation>
    </message>
    <message>
        <source>Bulgarian Lev</source>
        <translation>Lev bulgare</translation>
    </message>
    <message>
        <source>Czech Koruna</source>
        <translation>Couronne tchèque</translation>
    </message>
    <message>
        <source>Hungarian Forint</source>
        <translation>Forint hongrois</translation>
    </message>
    <message>
        <source>Polish Zloty</source>
        <translation>Zloty polonais</translation>
    </message>
    <message>
        <source>Romanian Leu</source>
        <translation>Leu roumain</translation>
    </message>
    <message>
        <source>Turkish Lira</source>
        <translation>Livre turque</translation>
    </message>
    <message>
        <source>Australian Dollar</source>
        <translation>Dollar australien</translation>
    </message>
    <message>
        <source>Hong Kong Dollar</source>
        <translation>Dollar de Hong Kong</translation>
    </message>
    <message>
        <source>Indonesian Rupiah</source>
        <translation>Roupie indonésienne</translation>
    </message>
    <message>
        <source>Israeli Shekel</source>
        <translation>Shekel israélien</translation>
    </message>
    <message>
        <source>Indian Rupee</source>
        <translation>Roupie indienne</translation>
    </message>
    <message>
        <source>South Korean Won</source>
        <translation>Won sud-coréen</translation>
    </message>
    <message>
        <source>Mexican Peso</source>
        <translation>Peso mexicain</translation>
    </message>
    <message>
        <source>Malaysian Ringgit</source>
        <translation>Ringgit malais</translation>
    </message>
    <message>
        <source>New Zealand Dollar</source>
        <translation>Dollar néo-zélandais</translation>
    </message>
    <message>
        <source>Philippine Peso</source>
        <translation>Peso philippin</translation>
    </message>
    <message>
        <source>Singapore Dollar</source>
        <translation>Dollar de Singapour</translation>
    </message>
    <message>
        <source>Thai Baht</source>
        <translation>Baht thaïlandais</translation>
    </message>
    <message>
        <source>South African Rand</source>
        <translation>Rand sud-africain</translation>
    </message>
    <message>
        <source>Slovenian Tolar</source>
        <comment>caption</comment>
        <translation>Tolar slovène</translation>
    </message>
    <message>
        <source>Cyprus Pound</source>
        <comment>caption</comment>
        <translation>Livre chypriote</translation>
    </message>
    <message>
        <source>Maltese Lira</source>
        <comment>caption</comment>
        <translation>Lire maltaise</translation>
    </message>
    <message>
        <source>Slovak Koruna</source>
        <comment>caption</comment>
        <translation>Couronne slovaque</translation>
    </message>
    <message>
        <source>Estonian Kroon</source>
        <comment>caption</comment>
        <translation>Cour. estonienne</translation>
    </message>
    <message>
        <source>Latvian Lats</source>
        <comment>caption</comment>
        <translation>Lats letton</translation>
    </message>
    <message>
        <source>Lithuanian Litas</source>
        <comment>caption</comment>
        <translation>Litas lituanien</translation>
    </message>
    <message>
        <source>Croatian Kuna</source>
        <comment>caption</comment>
        <translation>Kuna croate</translation>
    </message>
    <message>
        <source>Bulgarian Lev</source>
        <comment>caption</comment>
        <translation>Lev bulgare</translation>
    </message>
    <message>
        <source>Czech Koruna</source>
        <comment>caption</comment>
        <translation>Couronne tchèque</translation>
    </message>
    <message>
        <source>Hungarian Forint</source>
        <comment>caption</comment>
        <translation>Forint hongrois</translation>
    </message>
    <message>
        <source>Polish Zloty</source>
        <comment>caption</comment>
        <translation>Zloty polonais</translation>
    </message>
    <message>
        <source>Romanian Leu</source>
        <comment>caption</comment>
        <translation>Leu roumain</translation>
    </message>
    <message>
        <source>Turkish Lira</source>
        <comment>caption</comment>
        <translation>Livre turque</translation>
    </message>
    <message>
        <source>Australian Dollar</source>
        <comment>caption</comment>
        <translation>Dollar australien</translation>
    </message>
    <message>
        <source>Hong Kong Dollar</source>
        <comment>caption</comment>
        <translation>Dollar HK</translation>
    </message>
    <message>
        <source>Indonesian Rupiah</source>
        <comment>caption</comment>
        <translation>Roupie indonés.</translation>
    </message>
    <message>
        <source>Israeli Shekel</source>
        <comment>caption</comment>
        <translation>Shekel israélien</translation>
    </message>
    <message>
        <source>Indian Rupee</source>
        <comment>caption</comment>
        <translation>Roupie indienne</translation>
    </message>
    <message>
        <source>South Korean Won</source>
        <comment>caption</comment>
        <translation>Won sud-coréen</translation>
    </message>
    <message>
        <source>Mexican Peso</source>
        <comment>caption</comment>
        <translation>Peso mexicain</translation>
    </message>
    <message>
        <source>Malaysian Ringgit</source>
        <comment>caption</comment>
        <translation>Ringgit malais</translation>
    </message>
    <message>
        <source>New Zealand Dollar</source>
        <comment>caption</comment>
        <translation>Dollar néo-zél.</translation>
    </message>
    <message>
        <source>Philippine Peso</source>
        <comment>caption</comment>
        <translation>Peso philippin</translation>
    </message>
    <message>
        <source>Singapore Dollar</source>
        <comment>caption</comment>
        <translation>Dollar Singapour</translation>
    </message>
    <message>
        <source>Thai Baht</source>
        <comment>caption</comment>
        <translation>Baht thaïlandais</translation>
    </message>
    <message>
        <source>South African Rand</source>
        <comment>caption</comment>
        <translation>Rand sud-africain</translation>
    </message>
</context>
<context>
    <name>CurrencyChooser</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Choose Currencies</source>
        <translation>Choisir les devises</translation>
    </message>
    <message>
        <source>Code or name</source>
        <translation>Code ou nom</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtrer :</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>&amp;Shown, in this order:</source>
        <translation>&amp;Affichées, dans cet ordre :</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Vers le &amp;haut</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Vers le &amp;bas</translation>
    </message>
    <message>
        <source>The euro</source>
        <translation>L&apos;euro</translation>
    </message>
    <message>
        <source>Replaced by the euro</source>
        <translation>Remplacées par l&apos;euro</translation>
    </message>
    <message>
        <source>ECB reference currencies</source>
        <translation>Devises de référence de la BCE</translation>
    </message>
</context>
<context>
    <name>CurrencyGrid</name>
    <message>
        <source>%1 result</source>
        <translation>%1, résultat</translation>
    </message>
    <message>
        <source>%1 rate per euro</source>
        <translation>%1, taux pour un euro</translation>
    </message>
    <message>
        <source>%1 rate per US dollar</source>
        <translation>%1, taux pour un dollar US</translation>
    </message>
    <message>
        <source>No rate yet: Tools &gt; Update Rates from the ECB</source>
        <translation>Pas encore de cours : Outils &gt; Mettre à jour les cours depuis la BCE</translation>
    </message>
</context>
<context>
    <name>HelpCommand</name>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>Impossible d&apos;afficher le sommaire de l&apos;aide. Aucune aide n&apos;est associée à ce programme.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Movrant Help</source>
        <translation>Aide de Movrant</translation>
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
        <source>&amp;Contents</source>
        <translation>S&amp;ommaire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Le fichier d&apos;aide %1 n&apos;a pas pu être ouvert.</translation>
    </message>
</context>
<context>
    <name>HistoryReader</name>
    <message>
        <source>The rates history is damaged: %1.</source>
        <translation>L&apos;historique des taux est endommagé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a day</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un jour</translation>
    </message>
    <message>
        <source>it gives rates for %1, outside %2 to today</source>
        <translation>il donne des taux pour le %1, hors de la période du %2 à aujourd&apos;hui</translation>
    </message>
    <message>
        <source>the day %1 comes twice</source>
        <translation>le jour %1 figure deux fois</translation>
    </message>
    <message>
        <source>a rate stands outside any day</source>
        <translation>un taux se trouve hors de tout jour</translation>
    </message>
    <message>
        <source>%1 is quoted twice on %2</source>
        <translation>%1 est coté deux fois le %2</translation>
    </message>
    <message>
        <source>the rate of %1 on %2 is not an exchange rate: &quot;%3&quot;</source>
        <translation>le taux de %1 le %2 n&apos;est pas un taux de change&#xa0;: «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>a day ends that never began</source>
        <translation>un jour se termine sans avoir commencé</translation>
    </message>
    <message>
        <source>The rates history holds no working day.</source>
        <translation>L&apos;historique des taux ne contient aucun jour ouvré.</translation>
    </message>
    <message>
        <source>The history&apos;s zip archive cannot be read: %1.</source>
        <translation>L&apos;archive zip de l&apos;historique ne peut pas être lue&#xa0;: %1.</translation>
    </message>
    <message>
        <source>its file is larger than %1 MB unpacked</source>
        <translation>son fichier dépasse %1 Mo une fois décompressé</translation>
    </message>
    <message>
        <source>its packed data are damaged or cut short</source>
        <translation>ses données compressées sont endommagées ou tronquées</translation>
    </message>
    <message>
        <source>it is cut short or not a zip archive</source>
        <translation>elle est tronquée ou n&apos;est pas une archive zip</translation>
    </message>
    <message>
        <source>its file is encrypted or packed in a way other than deflate</source>
        <translation>son fichier est chiffré ou compressé autrement qu&apos;en deflate</translation>
    </message>
    <message>
        <source>its file does not match its checksum</source>
        <translation>son fichier ne correspond pas à sa somme de contrôle</translation>
    </message>
</context>
<context>
    <name>InspectionAids</name>
    <message>
        <source>One US Dollar = %1 %2</source>
        <translation>Un dollar US = %1 %2</translation>
    </message>
    <message>
        <source>One EURO = %1 %2</source>
        <translation>Un EURO = %1 %2</translation>
    </message>
</context>
<context>
    <name>PastDayCommands</name>
    <message>
        <source>Rates of a Past Day</source>
        <translation>Cours d&apos;un jour passé</translation>
    </message>
    <message>
        <source>The ECB&apos;s reference rates of the day chosen come into force. A day without rates (a weekend, a holiday) takes the working day before; the status line names the day used.</source>
        <translation>Les taux de référence de la BCE du jour choisi entrent en vigueur. Un jour sans taux (un week-end, un jour férié) prend le jour ouvré précédent&#xa0;; la ligne d&apos;état indique le jour utilisé.</translation>
    </message>
    <message>
        <source>Looking up the ECB&apos;s rates of %1...</source>
        <translation>Recherche des taux de la BCE du %1...</translation>
    </message>
</context>
<context>
    <name>PastDayRates</name>
    <message>
        <source>ECB reference rates of %1 (a past day)</source>
        <translation>Taux de référence de la BCE du %1 (un jour passé)</translation>
    </message>
    <message>
        <source>The ECB&apos;s history has no rates on or before %1: it begins on %2.</source>
        <translation>L&apos;historique de la BCE n&apos;a pas de taux le %1 ni avant&#xa0;: il commence le %2.</translation>
    </message>
    <message>
        <source>The ECB&apos;s rates of %1 cannot be used: %2 has no valid rate.</source>
        <translation>Les taux de la BCE du %1 sont inutilisables&#xa0;: %2 n&apos;a pas de taux valable.</translation>
    </message>
</context>
<context>
    <name>RateEditSession</name>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1&#xa0;: plus de %2 caractères</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1&#xa0;: pas un nombre</translation>
    </message>
    <message>
        <source>%1 has a decimal comma: use &apos;.&apos; for decimals, &apos;,&apos; only between groups of three digits</source>
        <translation>%1&#xa0;: virgule décimale – le «&#xa0;.&#xa0;» sépare les décimales, la «&#xa0;,&#xa0;» seulement les groupes de trois chiffres</translation>
    </message>
    <message>
        <source>%1 is not finite</source>
        <translation>%1&#xa0;: pas un nombre fini</translation>
    </message>
    <message>
        <source>%1: %2 is not a positive rate</source>
        <translation>%1&#xa0;: %2 n’est pas un taux positif</translation>
    </message>
    <message>
        <source>%1 is not a positive rate</source>
        <translation>%1 n’est pas un taux positif</translation>
    </message>
    <message>
        <source>Please enter a number</source>
        <translation>Veuillez saisir un nombre</translation>
    </message>
</context>
<context>
    <name>RateSource</name>
    <message>
        <source>ECB reference rates of %1</source>
        <translation>Taux de référence de la BCE du %1</translation>
    </message>
    <message>
        <source>(%1 days old: Tools &gt; Update Rates)</source>
        <translation>(datant de %1 jours&#xa0;: Outils &gt; Mettre à jour les taux)</translation>
    </message>
    <message>
        <source>Rates edited by hand on %1</source>
        <translation>Taux modifiés à la main le %1</translation>
    </message>
    <message>
        <source>Built-in rates</source>
        <translation>Taux intégrés</translation>
    </message>
</context>
<context>
    <name>RatesCommands</name>
    <message>
        <source>Updating rates...</source>
        <translation>Mise à jour des cours...</translation>
    </message>
    <message>
        <source>Import Rates File</source>
        <translation>Importer un fichier de cours</translation>
    </message>
    <message>
        <source>ECB rates files (*.xml *.csv);;All files (*)</source>
        <translation>Fichiers de cours de la BCE (*.xml *.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Rates changed by another Movrant window or the command line</source>
        <translation>Taux modifiés par une autre fenêtre de Movrant ou la ligne de commande</translation>
    </message>
    <message>
        <source>Put back the built-in rates of both rate sets? The rates in force now are replaced.</source>
        <translation>Rétablir les taux intégrés des deux jeux de taux&#xa0;? Les taux en vigueur seront remplacés.</translation>
    </message>
    <message>
        <source>The built-in rates were not put back. %1</source>
        <translation>Les taux intégrés n’ont pas été rétablis. %1</translation>
    </message>
</context>
<context>
    <name>RatesFetcher</name>
    <message>
        <source>The server %1 redirected the download to %2, which is not a secure (https) address.</source>
        <translation>Le serveur %1 a redirigé le téléchargement vers %2, qui n&apos;est pas une adresse sécurisée (https).</translation>
    </message>
    <message>
        <source>The server %1 answered %2.</source>
        <translation>Le serveur %1 a répondu %2.</translation>
    </message>
    <message>
        <source>No network connection, or the server %1 cannot be found.</source>
        <translation>Pas de connexion réseau, ou le serveur %1 est introuvable.</translation>
    </message>
    <message>
        <source>The server %1 refused the connection.</source>
        <translation>Le serveur %1 a refusé la connexion.</translation>
    </message>
    <message>
        <source>The server %1 sent nothing for %2 seconds.</source>
        <translation>Le serveur %1 n&apos;a rien envoyé pendant %2 secondes.</translation>
    </message>
    <message>
        <source>The connection to the server %1 timed out.</source>
        <translation>La connexion au serveur %1 a expiré.</translation>
    </message>
    <message>
        <source>The download from %1 failed: %2.</source>
        <translation>Le téléchargement depuis %1 a échoué&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The server %1 did not send the whole rates file within %2 seconds.</source>
        <translation>Le serveur %1 n’a pas envoyé tout le fichier de cours en %2 secondes.</translation>
    </message>
    <message>
        <source>The address %1 is refused: rates files are downloaded over https only (plain http only from this computer).</source>
        <translation>L&apos;adresse %1 est refusée&#xa0;: les fichiers de taux ne se téléchargent qu&apos;en https (en http simple seulement depuis cet ordinateur).</translation>
    </message>
    <message>
        <source>The server %1 redirected the download more than %2 times.</source>
        <translation>Le serveur %1 a redirigé le téléchargement plus de %2 fois.</translation>
    </message>
    <message>
        <source>The server %1 sent the rates file packed (%2), although it was asked for the file as it is.</source>
        <translation>Le serveur %1 a envoyé le fichier de taux compressé (%2), alors qu&apos;il était demandé tel quel.</translation>
    </message>
    <message>
        <source>The server %1 sent no complete answer within %2 seconds.</source>
        <translation>Le serveur %1 n&apos;a envoyé aucune réponse complète en %2 secondes.</translation>
    </message>
    <message>
        <source>The server %1 announced an answer of %2 bytes; rates files over %3 MB are refused.</source>
        <translation>Le serveur %1 a annoncé une réponse de %2 octets&#xa0;; les fichiers de taux de plus de %3 Mo sont refusés.</translation>
    </message>
    <message>
        <source>The server %1 sent more than %2 MB; rates files over %2 MB are refused.</source>
        <translation>Le serveur %1 a envoyé plus de %2 Mo&#xa0;; les fichiers de taux de plus de %2 Mo sont refusés.</translation>
    </message>
</context>
<context>
    <name>RatesReader</name>
    <message>
        <source>The rates file is damaged or incomplete (line %1: %2).</source>
        <translation>Le fichier de taux est endommagé ou incomplet (ligne %1&#xa0;: %2).</translation>
    </message>
    <message>
        <source>The rates file is damaged: it is not UTF-8 text.</source>
        <translation>Le fichier de taux est endommagé&#xa0;: ce n&apos;est pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>The file is not a rates file of the European Central Bank: its header names no currencies.</source>
        <translation>Le fichier n&apos;est pas un fichier de taux de la Banque centrale européenne&#xa0;: son en-tête ne nomme aucune devise.</translation>
    </message>
    <message>
        <source>%1 values where the header names %2 currencies</source>
        <translation>%1 valeurs là où l&apos;en-tête nomme %2 devises</translation>
    </message>
    <message>
        <source>The file is not a rates file of the European Central Bank.</source>
        <translation>Le fichier n&apos;est pas un fichier de taux de la Banque centrale européenne.</translation>
    </message>
    <message>
        <source>a currency without a rate</source>
        <translation>une devise sans taux</translation>
    </message>
    <message>
        <source>a Cube that is neither a day nor a rate</source>
        <translation>un Cube qui n&apos;est ni un jour ni un taux</translation>
    </message>
    <message>
        <source>The file is not a rates file of the European Central Bank: it holds no exchange rates.</source>
        <translation>Le fichier n&apos;est pas un fichier de taux de la Banque centrale européenne&#xa0;: il ne contient aucun taux de change.</translation>
    </message>
    <message>
        <source>The rates file is empty.</source>
        <translation>Le fichier de taux est vide.</translation>
    </message>
    <message>
        <source>The rates file is damaged: a day begins inside another one.</source>
        <translation>Le fichier de taux est endommagé&#xa0;: un jour commence à l&apos;intérieur d&apos;un autre.</translation>
    </message>
    <message>
        <source>The rates file is damaged: &quot;%1&quot; is not a date.</source>
        <translation>Le fichier de taux est endommagé&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas une date.</translation>
    </message>
    <message>
        <source>The rates are dated %1, which is in the future.</source>
        <translation>Les taux sont datés du %1, qui est dans le futur.</translation>
    </message>
    <message>
        <source>The rates file is damaged: a rate stands outside any day.</source>
        <translation>Le fichier de taux est endommagé&#xa0;: un taux se trouve en dehors de tout jour.</translation>
    </message>
    <message>
        <source>The rates file is damaged: %1 is quoted twice on %2.</source>
        <translation>Le fichier de taux est endommagé&#xa0;: %1 est coté deux fois le %2.</translation>
    </message>
    <message>
        <source>The rates file is damaged: a day ends that never began.</source>
        <translation>Le fichier de taux est endommagé&#xa0;: un jour se termine sans avoir commencé.</translation>
    </message>
    <message>
        <source>The rate of %1 on %2 is not a positive number: &quot;%3&quot;.</source>
        <translation>Le taux de %1 du %2 n&apos;est pas un nombre positif&#xa0;: «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>The file holds no reference day of exchange rates.</source>
        <translation>Le fichier ne contient aucun jour de référence de taux de change.</translation>
    </message>
    <message>
        <source>The rates of %1 lack %2: %3. No day of the file quotes all eleven currencies.</source>
        <translation>Il manque %2 aux taux du %1&#xa0;: %3. Aucun jour du fichier ne donne les onze devises.</translation>
    </message>
    <message>
        <source>a currency</source>
        <translation>une devise</translation>
    </message>
    <message>
        <source>some currencies</source>
        <translation>certaines devises</translation>
    </message>
    <message>
        <source>more values than the %1 currencies of the header</source>
        <translation>plus de valeurs que les %1 devises de l&apos;en-tête</translation>
    </message>
    <message>
        <source>The file is not a rates file of the European Central Bank: its header names more than %1 currencies.</source>
        <translation>Le fichier n&apos;est pas un fichier de taux de la Banque centrale européenne&#xa0;: son en-tête nomme plus de %1 devises.</translation>
    </message>
    <message>
        <source>The rate of %1 on %2 is %3 characters long; rates files write %4 at most.</source>
        <translation>Le taux de %1 du %2 compte %3 caractères&#xa0;; les fichiers de taux en écrivent %4 au plus.</translation>
    </message>
    <message>
        <source>The rate of %1 on %2 groups its digits with a comma (&quot;%3&quot;); rates files never do.</source>
        <translation>Le taux de %1 du %2 groupe ses chiffres avec une virgule («&#xa0;%3&#xa0;»)&#xa0;; les fichiers de taux ne le font jamais.</translation>
    </message>
    <message>
        <source>The rate of %1 on %2 is &quot;%3&quot;, outside the range of exchange rates (more than %4 and less than %5).</source>
        <translation>Le taux de %1 du %2 est «&#xa0;%3&#xa0;», hors de la plage des taux de change (plus de %4 et moins de %5).</translation>
    </message>
    <message>
        <source>The rates file is damaged: it gives rates for %1, before the first reference day of the euro (%2).</source>
        <translation>Le fichier de taux est endommagé&#xa0;: il donne des taux pour le %1, avant le premier jour de référence de l&apos;euro (%2).</translation>
    </message>
    <message>
        <source>The rates file is damaged: the day %1 comes twice.</source>
        <translation>Le fichier de taux est endommagé&#xa0;: le jour %1 figure deux fois.</translation>
    </message>
    <message>
        <source>The file is not a rates file of the European Central Bank (line %1: %2).</source>
        <translation>Le fichier n&apos;est pas un fichier de taux de la Banque centrale européenne (ligne %1&#xa0;: %2).</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep</source>
        <translation>des éléments imbriqués sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>an element with more than %1 attributes</source>
        <translation>un élément de plus de %1 attributs</translation>
    </message>
    <message>
        <source>a document type declaration</source>
        <translation>une déclaration de type de document</translation>
    </message>
    <message>
        <source>a comment longer than %1 KB</source>
        <translation>un commentaire de plus de %1&#xa0;Ko</translation>
    </message>
    <message>
        <source>a processing instruction longer than %1 KB</source>
        <translation>une instruction de traitement de plus de %1&#xa0;Ko</translation>
    </message>
</context>
<context>
    <name>RatesUpdate</name>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>Impossible de lire le fichier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The file %1 is larger than 8 MB; rates files are much smaller.</source>
        <translation>Le fichier %1 dépasse 8 Mo&#xa0;; les fichiers de taux sont bien plus petits.</translation>
    </message>
    <message>
        <source>The rates were not updated. %1</source>
        <translation>Les taux n&apos;ont pas été mis à jour. %1</translation>
    </message>
    <message>
        <source>The rates lack a currency: %1.</source>
        <translation>Il manque une devise dans les taux&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The rate of %1 is not a positive number.</source>
        <translation>Le taux de %1 n&apos;est pas un nombre positif.</translation>
    </message>
    <message>
        <source>The settings file could not be saved.</source>
        <translation>Le fichier de paramètres n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>The rates per US dollar cannot be worked out: %2 (%1 per euro) divided by %3 (US dollars per euro) is beyond the numbers Movrant can write.</source>
        <translation>Les taux pour un dollar US ne peuvent pas être calculés : %2 (%1 pour un euro) divisé par %3 (dollars US pour un euro) dépasse les nombres que Movrant sait écrire.</translation>
    </message>
    <message>
        <source>%1 not in the file: kept</source>
        <translation>%1 absents du fichier : conservés</translation>
    </message>
    <message>
        <source>its name is not UTF-8 text, which this program cannot open; rename the file</source>
        <translation>son nom n&apos;est pas du texte UTF-8, et ce programme ne peut donc pas l&apos;ouvrir&#xa0;; renommez le fichier</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>c&apos;est %1</translation>
    </message>
</context>
<context>
    <name>ResultsExport</name>
    <message>
        <source>Results copied</source>
        <translation>Résultats copiés</translation>
    </message>
    <message>
        <source>Save Results As</source>
        <translation>Enregistrer les résultats sous</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message>
        <source>The results could not be saved to %1: %2</source>
        <translation>Les résultats n’ont pas pu être enregistrés dans %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>a directory</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>un FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a symbolic link loop</source>
        <translation>une boucle de liens symboliques</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>autre chose qu&apos;un fichier</translation>
    </message>
    <message>
        <source>Settings can&apos;t be read: %1 is %2</source>
        <translation>Impossible de lire les paramètres&#xa0;: %1 est %2</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: %1 is %2</source>
        <translation>Impossible d&apos;enregistrer les paramètres&#xa0;: %1 est %2</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: %1 is locked by another program</source>
        <translation>Impossible d&apos;enregistrer les paramètres&#xa0;: %1 est verrouillé par un autre programme</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: folder %1 is not writable</source>
        <translation>Impossible d&apos;enregistrer les paramètres&#xa0;: le dossier %1 n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: disk full at %1</source>
        <translation>Impossible d&apos;enregistrer les paramètres&#xa0;: disque plein pour %1</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: writing %1 failed</source>
        <translation>Impossible d&apos;enregistrer les paramètres&#xa0;: l&apos;écriture de %1 a échoué</translation>
    </message>
    <message>
        <source>Damaged settings file copied to %1</source>
        <translation>Fichier de paramètres endommagé copié dans %1</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>movrant::PastDayLookup</name>
    <message>
        <source>The rates of past days come from the ECB&apos;s history of rates, which could not be downloaded and is not kept on this computer. %1</source>
        <translation>Les taux des jours passés viennent de l&apos;historique des taux de la BCE, qui n&apos;a pas pu être téléchargé et n&apos;est pas gardé sur cet ordinateur. %1</translation>
    </message>
</context>
</TS>
