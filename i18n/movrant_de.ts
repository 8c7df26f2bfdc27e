<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About MyApp</source>
        <translation>Über MyApp</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Application Title</source>
        <translation>Programmtitel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Best Euro Tool</source>
        <translation>Bestes Euro-Tool</translation>
    </message>
    <message>
        <source>All 24 currencies in one click: ready for the euro!</source>
        <translation>Alle 24 Währungen mit einem Klick: bereit für den Euro!</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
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
        <translation>der Betrag „%1“ ist keine Zahl: Dezimalstellen stehen nach einem „.“ (%2); ein „,“ trennt nur Dreiergruppen von Ziffern</translation>
    </message>
    <message>
        <source>the amount &quot;%1&quot; is not a number</source>
        <translation>der Betrag „%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s title and version.</source>
        <translation>Zeigt Titel und Version des Programms.</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>BETRAG</translation>
    </message>
    <message>
        <source>Results with 0, 1 or 2 decimals (default: the stored choice).</source>
        <translation>Ergebnisse mit 0, 1 oder 2 Dezimalstellen (Vorgabe: die gespeicherte Wahl).</translation>
    </message>
    <message>
        <source>Converts through the euro or the US dollar rates (default: the stored base).</source>
        <translation>Rechnet über die Euro- oder die US-Dollar-Kurse um (Vorgabe: die gespeicherte Basis).</translation>
    </message>
    <message>
        <source>Writes the results as CSV (code,name,shown,value), as Save Results As does.</source>
        <translation>Schreibt die Ergebnisse als CSV (code,name,shown,value), wie „Ergebnisse speichern unter“.</translation>
    </message>
    <message>
        <source>Downloads the ECB&apos;s reference rates of the latest working day and stores them as the rates of both bases, as Update Rates from the ECB does.</source>
        <translation>Lädt die Referenzkurse der EZB vom letzten Arbeitstag herunter und speichert sie als Kurse beider Basen, wie „Kurse von der EZB aktualisieren“.</translation>
    </message>
    <message>
        <source>Stores the rates of an ECB rates file (.xml or .csv), as Import Rates File does.</source>
        <translation>Speichert die Kurse einer Kursdatei der EZB (.xml oder .csv), wie „Kursdatei importieren“.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>The currency converted from, with --convert.</source>
        <translation>Die Ausgangswährung, mit --convert.</translation>
    </message>
    <message>
        <source>[CODE]</source>
        <translation>[CODE]</translation>
    </message>
    <message>
        <source>%1 and %2 cannot go together</source>
        <translation>%1 und %2 gehen nicht zusammen</translation>
    </message>
    <message>
        <source>--base takes eur or usd, not &quot;%1&quot;</source>
        <translation>--base nimmt eur oder usd, nicht „%1“</translation>
    </message>
    <message>
        <source>--convert needs an amount and a currency: --convert AMOUNT CODE</source>
        <translation>--convert braucht einen Betrag und eine Währung: --convert BETRAG CODE</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>--decimals takes 0, 1 or 2, not &quot;%1&quot;</source>
        <translation>--decimals nimmt 0, 1 oder 2, nicht „%1“</translation>
    </message>
    <message>
        <source>--%1 goes with --convert</source>
        <translation>--%1 gehört zu --convert</translation>
    </message>
    <message>
        <source>--base goes with --convert or --rates</source>
        <translation>--base gehört zu --convert oder --rates</translation>
    </message>
    <message>
        <source>Check the rate of %1</source>
        <translation>Kurs prüfen: %1</translation>
    </message>
    <message>
        <source>Try &quot;movrant --help&quot; for more information.</source>
        <translation>„movrant --help“ zeigt weitere Informationen.</translation>
    </message>
    <message>
        <source>Converts an amount between the currencies Movrant knows (the euro, the currencies it replaced and the ECB&apos;s reference currencies) at the rates the converter window uses.
Without arguments, movrant opens the converter window.</source>
        <translation>Rechnet einen Betrag zwischen den Währungen um, die Movrant kennt (dem Euro, den von ihm ersetzten Währungen und den Referenzwährungen der EZB), zu den Kursen des Umrechnerfensters.
Ohne Argumente öffnet movrant das Umrechnerfenster.</translation>
    </message>
    <message>
        <source>Converts AMOUNT of the currency CODE (an ISO code such as BGN, or a name such as &quot;German Mark&quot;) into the currencies the converter window shows, in its order.</source>
        <translation>Rechnet BETRAG der Währung CODE (ein ISO-Code wie BGN oder ein Name wie „D-Mark“) in die Währungen um, die das Umrechnerfenster zeigt, in dessen Reihenfolge.</translation>
    </message>
    <message>
        <source>Only these currencies, in this order: ISO codes or names separated by commas. With a single one and without --csv, its result alone is printed, as a plain number.</source>
        <translation>Nur diese Währungen, in dieser Reihenfolge: ISO-Codes oder Namen, durch Kommas getrennt. Bei einer einzigen und ohne --csv wird nur ihr Ergebnis ausgegeben, als schlichte Zahl.</translation>
    </message>
    <message>
        <source>CODE[,CODE...]</source>
        <translation>CODE[,CODE...]</translation>
    </message>
    <message>
        <source>Every currency Movrant knows, in the order of --currencies.</source>
        <translation>Jede Währung, die Movrant kennt, in der Reihenfolge von --currencies.</translation>
    </message>
    <message>
        <source>Shows the rates in force of the currencies the converter window shows (or those of --to or --all) and where they come from.</source>
        <translation>Zeigt die geltenden Kurse der Währungen, die das Umrechnerfenster zeigt (oder die von --to oder --all), und ihre Herkunft.</translation>
    </message>
    <message>
        <source>Lists every currency Movrant knows: its code, name and kind, the irrevocable rate and its day for a currency the euro replaced, and whether a rate is known.</source>
        <translation>Listet jede Währung, die Movrant kennt: Code, Name und Art, bei einer vom Euro ersetzten Währung den unwiderruflichen Kurs und seinen Tag, und ob ein Kurs bekannt ist.</translation>
    </message>
    <message>
        <source>--to and --all cannot go together</source>
        <translation>--to und --all gehen nicht zusammen</translation>
    </message>
    <message>
        <source>unknown currency &quot;%1&quot; in --to: give ISO codes or names separated by commas (movrant --currencies lists them)</source>
        <translation>unbekannte Währung „%1“ in --to: ISO-Codes oder Namen durch Kommas getrennt angeben (movrant --currencies listet sie)</translation>
    </message>
    <message>
        <source>--%1 goes with --convert or --rates</source>
        <translation>--%1 gehört zu --convert oder --rates</translation>
    </message>
    <message>
        <source>nothing to do: give --convert AMOUNT CODE, --rates, --currencies, --update-rates or --rates-file FILE</source>
        <translation>nichts zu tun: --convert BETRAG CODE, --rates, --currencies, --update-rates oder --rates-file DATEI angeben</translation>
    </message>
    <message>
        <source>unknown currency &quot;%1&quot;: give an ISO code or a currency&apos;s name (movrant --currencies lists them)</source>
        <translation>unbekannte Währung „%1“: einen ISO-Code oder den Namen einer Währung angeben (movrant --currencies listet sie)</translation>
    </message>
    <message>
        <source>none of these currencies has a rate yet</source>
        <translation>keine dieser Währungen hat bisher einen Kurs</translation>
    </message>
    <message>
        <source>euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>replaced</source>
        <translation>ersetzt</translation>
    </message>
    <message>
        <source>%1 per euro since %2</source>
        <translation>%1 je Euro seit %2</translation>
    </message>
    <message>
        <source>ECB reference</source>
        <translation>EZB-Referenz</translation>
    </message>
    <message>
        <source>rate known</source>
        <translation>Kurs bekannt</translation>
    </message>
    <message>
        <source>no rate yet</source>
        <translation>noch kein Kurs</translation>
    </message>
    <message>
        <source>no rate</source>
        <translation>kein Kurs</translation>
    </message>
    <message>
        <source>%1 has no rate yet: update the rates (movrant --update-rates, or --rates-file FILE)</source>
        <translation>%1 hat noch keinen Kurs: die Kurse aktualisieren (movrant --update-rates oder --rates-file DATEI)</translation>
    </message>
    <message>
        <source>With --convert or --rates: the ECB&apos;s rates of that day (from 1999-01-04 to today; a day without rates takes the working day before), for this run only. The ECB&apos;s history of rates is downloaded once and kept in the cache folder.</source>
        <translation>Mit --convert oder --rates: die Kurse der EZB von diesem Tag (vom 1999-01-04 bis heute; ein Tag ohne Kurse nimmt den Arbeitstag davor), nur für diesen Aufruf. Die Kurshistorie der EZB wird einmal heruntergeladen und im Cache-Ordner aufbewahrt.</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>--date goes with --convert or --rates</source>
        <translation>--date gehört zu --convert oder --rates</translation>
    </message>
    <message>
        <source>--date takes a day from %1 to today (%2) as YYYY-MM-DD, not &quot;%3&quot;</source>
        <translation>--date nimmt einen Tag vom %1 bis heute (%2) als JJJJ-MM-TT, nicht „%3“</translation>
    </message>
    <message>
        <source>%1 had no rate on %2: the ECB did not quote it that day</source>
        <translation>%1 hatte am %2 keinen Kurs: Die EZB notierte die Währung an diesem Tag nicht</translation>
    </message>
    <message>
        <source>The network part of movrant cannot be loaded: %1</source>
        <translation>Der Netzwerkteil von movrant kann nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>ConverterMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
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
        <source>&amp;Edit Mode</source>
        <translation>&amp;Bearbeitungsmodus</translation>
    </message>
    <message>
        <source>&amp;Normal Mode</source>
        <translation>&amp;Normalmodus</translation>
    </message>
    <message>
        <source>&amp;Integers Only</source>
        <translation>Nur &amp;ganze Zahlen</translation>
    </message>
    <message>
        <source>&amp;1 Decimal</source>
        <translation>&amp;1 Dezimalstelle</translation>
    </message>
    <message>
        <source>&amp;2 Decimals</source>
        <translation>&amp;2 Dezimalstellen</translation>
    </message>
    <message>
        <source>Switch to &amp;US Dollar Base</source>
        <translation>Zur &amp;US-Dollar-Basis wechseln</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Movrant Help...</source>
        <translation>&amp;Movrant-Hilfe...</translation>
    </message>
    <message>
        <source>&amp;About Movrant...</source>
        <translation>Ü&amp;ber Movrant...</translation>
    </message>
    <message>
        <source>&amp;Cancel Edit Mode</source>
        <translation>Bearbeitung &amp;abbrechen</translation>
    </message>
    <message>
        <source>&amp;Copy Results</source>
        <translation>Ergebnisse &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Save Results As...</source>
        <translation>Ergebnisse &amp;speichern unter...</translation>
    </message>
    <message>
        <source>&amp;Import Rates File...</source>
        <translation>Kurs&amp;datei importieren...</translation>
    </message>
    <message>
        <source>&amp;Update Rates from the ECB</source>
        <translation>Kurse von der &amp;EZB aktualisieren</translation>
    </message>
    <message>
        <source>Reset to &amp;Built-in Rates</source>
        <translation>Eingebaute Kurse &amp;wiederherstellen</translation>
    </message>
    <message>
        <source>Rates of a &amp;Past Day...</source>
        <translation>Kurse eines &amp;vergangenen Tages...</translation>
    </message>
    <message>
        <source>Back to &amp;Current Rates</source>
        <translation>Zurück zu den &amp;aktuellen Kursen</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>Ani&amp;mationen</translation>
    </message>
    <message>
        <source>Choose &amp;Currencies...</source>
        <translation>&amp;Währungen auswählen...</translation>
    </message>
</context>
<context>
    <name>ConverterWindow</name>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Make a conversion and then While the cursor is inside a text box Press and Hold {F9}</source>
        <translation>Erst umrechnen, dann mit dem Cursor in einem Textfeld {F9} gedrückt halten</translation>
    </message>
    <message>
        <source>Please enter amount here &gt;&gt;&gt;&gt;</source>
        <translation>Bitte Betrag hier eingeben &gt;&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Check the rate of %1</source>
        <translation>Kurs prüfen: %1</translation>
    </message>
    <message>
        <source>Sorry, Can&apos;t Exit while in Edit Mode</source>
        <translation>Beenden ist im Bearbeitungsmodus leider nicht möglich</translation>
    </message>
    <message>
        <source>Too long: %1 characters at most</source>
        <translation>Zu lang: höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>Edit the rates, then Tools &gt; Normal Mode (Ctrl+N) checks and keeps them; Esc discards the changes</source>
        <translation>Kurse bearbeiten; Extras &gt; Normalmodus (Strg+N) prüft und übernimmt sie, Esc verwirft die Änderungen</translation>
    </message>
    <message>
        <source>Another Movrant window or the command line changed the stored rates while you edited them: only the rates you changed are stored, the others are taken from the store.</source>
        <translation>Ein anderes Movrant-Fenster oder die Befehlszeile hat die gespeicherten Kurse geändert, während Sie sie bearbeitet haben: Nur die Kurse, die Sie geändert haben, werden gespeichert; die übrigen werden aus den gespeicherten Einstellungen übernommen.</translation>
    </message>
</context>
<context>
    <name>Currency</name>
    <message>
        <source>Austrian Schilling</source>
        <translation>Österreichischer Schilling</translation>
    </message>
    <message>
        <source>Belgian Franc</source>
        <translation>Belgischer Franc</translation>
    </message>
    <message>
        <source>Brazilian Real</source>
        <translation>Brasilianischer Real</translation>
    </message>
    <message>
        <source>Canadian Dollar</source>
        <translation>Kanadischer Dollar</translation>
    </message>
    <message>
        <source>China Renminbi</source>
        <translation>Chinesischer Renminbi</translation>
    </message>
    <message>
        <source>Danish Krone</source>
        <translation>Dänische Krone</translation>
    </message>
    <message>
        <source>Dutch Guilder</source>
        <translation>Niederländischer Gulden</translation>
    </message>
    <message>
        <source>Finnish Markka</source>
        <translation>Finnmark</translation>
    </message>
    <message>
        <source>French Franc</source>
        <translation>Französischer Franc</translation>
    </message>
    <message>
        <source>German Mark</source>
        <translation>D-Mark</translation>
    </message>
    <message>
        <source>Greek Drachma</source>
        <translation>Griechische Drachme</translation>
    </message>
    <message>
        <source>Iceland Krona</source>
        <translation>Isländische Krone</translation>
    </message>
    <message>
        <source>Irish Punt</source>
        <translation>Irisches Pfund</translation>
    </message>
    <message>
        <source>Italian Lira</source>
        <translation>Italienische Lira</translation>
    </message>
    <message>
        <source>Luxembrg. Franc</source>
        <translation>Luxemburgischer Franc</translation>
    </message>
    <message>
        <source>Norwegian Krone</source>
        <translation>Norwegische Krone</translation>
    </message>
    <message>
        <source>Port.Escudo</source>
        <translation>Portugiesischer Escudo</translation>
    </message>
    <message>
        <source>Spanish Peseta</source>
        <translation>Spanische Peseta</translation>
    </message>
    <message>
        <source>Swedish Krona</source>
        <translation>Schwedische Krone</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <translation>Schweizer Franken</translation>
    </message>
    <message>
        <source>British Pound</source>
        <translation>Britisches Pfund</translation>
    </message>
    <message>
        <source>Japanese Yen</source>
        <translation>Japanischer Yen</translation>
    </message>
    <message>
        <source>US Dollar</source>
        <translation>US-Dollar</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>Austrian Schilling</source>
        <comment>caption</comment>
        <translation>Österr. Schilling</translation>
    </message>
    <message>
        <source>Belgian Franc</source>
        <comment>caption</comment>
        <translation>Belgischer Franc</translation>
    </message>
    <message>
        <source>Brazilian Real</source>
        <comment>caption</comment>
        <translation>Brasil. Real</translation>
    </message>
    <message>
        <source>Canadian Dollar</source>
        <comment>caption</comment>
        <translation>Kanad. Dollar</translation>
    </message>
    <message>
        <source>China Renminbi</source>
        <comment>caption</comment>
        <translation>Renminbi</translation>
    </message>
    <message>
        <source>Danish Krone</source>
        <comment>caption</comment>
        <translation>Dänische Krone</translation>
    </message>
    <message>
        <source>Dutch Guilder</source>
        <comment>caption</comment>
        <translation>Niederl. Gulden</translation>
    </message>
    <message>
        <source>Finnish Markka</source>
        <comment>caption</comment>
        <translation>Finnmark</translation>
    </message>
    <message>
        <source>French Franc</source>
        <comment>caption</comment>
        <translation>Franz. Franc</translation>
    </message>
    <message>
        <source>German Mark</source>
        <comment>caption</comment>
        <translation>D-Mark</translation>
    </message>
    <message>
        <source>Greek Drachma</source>
        <comment>caption</comment>
        <translation>Griech. Drachme</translation>
    </message>
    <message>
        <source>Iceland Krona</source>
        <comment>caption</comment>
        <translation>Isländ. Krone</translation>
    </message>
    <message>
        <source>Irish Punt</source>
        <comment>caption</comment>
        <translation>Irisches Pfund</translation>
    </message>
    <message>
        <source>Italian Lira</source>
        <comment>caption</comment>
        <translation>Ital. Lira</translation>
    </message>
    <message>
        <source>Luxembrg. Franc</source>
        <comment>caption</comment>
        <translation>Luxemb. Franc</translation>
    </message>
    <message>
        <source>Norwegian Krone</source>
        <comment>caption</comment>
        <translation>Norweg. Krone</translation>
    </message>
    <message>
        <source>Port.Escudo</source>
        <comment>caption</comment>
        <translation>Port. Escudo</translation>
    </message>
    <message>
        <source>Spanish Peseta</source>
        <comment>caption</comment>
        <translation>Span. Peseta</translation>
    </message>
    <message>
        <source>Swedish Krona</source>
        <comment>caption</comment>
        <translation>Schwed. Krone</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <comment>caption</comment>
        <translation>Schweizer Franken</translation>
    </message>
    <message>
        <source>British Pound</source>
        <comment>caption</comment>
        <translation>Brit. Pfund</translation>
    </message>
    <message>
        <source>Japanese Yen</source>
        <comment>caption</comment>
        <translation>Jap. Yen</translation>
    </message>
    <message>
        <source>US Dollar</source>
        <comment>caption</comment>
        <translation>US-Dollar</translation>
    </message>
    <message>
        <source>Slovenian Tolar</source>
        <translation>Slowenischer Tolar</translation>
    </message>
    <message>
        <source>Cyprus Pound</source>
        <translation>Zypern-Pfund</translation>
    </message>
    <message>
        <source>Maltese Lira</source>
        <translation>Maltesische Lira</translation>
    </message>
    <message>
        <source>Slovak Koruna</source>
        <translation>Slowakische Krone</translation>
    </message>
    <message>
        <source>Estonian Kroon</source>
        <translation>Estnische Krone</translation>
    </message>
    <message>
        <source>Latvian Lats</source>
        <translation>Lettischer Lats</translation>
    </message>
    <message>
        <source>Lithuanian Litas</source>
        <translation>Litauischer Litas</translation>
    </message>
    <message>
        <source>Croatian Kuna</source>
        <translation>Kroatische Kuna</translation>
    </message>
    <message>
        <source>Bulgarian Lev</source>
        <translation>Bulgarischer Lew</translation>
    </message>
    <message>
        <source>Czech Koruna</source>
        <translation>Tschechische Krone</translation>
    </message>
    <message>
        <source>Hungarian Forint</source>
        <translation>Ungarischer Forint</translation>
    </message>
    <message>
        <source>Polish Zloty</source>
        <translation>Polnischer Zloty</translation>
    </message>
    <message>
        <source>Romanian Leu</source>
        <translation>Rumänischer Leu</translation>
    </message>
    <message>
        <source>Turkish Lira</source>
        <translation>Türkische Lira</translation>
    </message>
    <message>
        <source>Australian Dollar</source>
        <translation>Australischer Dollar</translation>
    </message>
    <message>
        <source>Hong Kong Dollar</source>
        <translation>Hongkong-Dollar</translation>
    </message>
    <message>
        <source>Indonesian Rupiah</source>
        <translation>Indonesische Rupiah</translation>
    </message>
    <message>
        <source>Israeli Shekel</source>
        <translation>Israelischer Schekel</translation>
    </message>
    <message>
        <source>Indian Rupee</source>
        <translation>Indische Rupie</translation>
    </message>
    <message>
        <source>South Korean Won</source>
        <translation>Südkoreanischer Won</translation>
    </message>
    <message>
        <source>Mexican Peso</source>
        <translation>Mexikanischer Peso</translation>
    </message>
    <message>
        <source>Malaysian Ringgit</source>
        <translation>Malaysischer Ringgit</translation>
    </message>
    <message>
        <source>New Zealand Dollar</source>
        <translation>Neuseeland-Dollar</translation>
    </message>
    <message>
        <source>Philippine Peso</source>
        <translation>Philippinischer Peso</translation>
    </message>
    <message>
        <source>Singapore Dollar</source>
        <translation>Singapur-Dollar</translation>
    </message>
    <message>
        <source>Thai Baht</source>
        <translation>Thailändischer Baht</translation>
    </message>
    <message>
        <source>South African Rand</source>
        <translation>Südafrikanischer Rand</translation>
    </message>
    <message>
        <source>Slovenian Tolar</source>
        <comment>caption</comment>
        <translation>Slowenischer Tolar</translation>
    </message>
    <message>
        <source>Cyprus Pound</source>
        <comment>caption</comment>
        <translation>Zypern-Pfund</translation>
    </message>
    <message>
        <source>Maltese Lira</source>
        <comment>caption</comment>
        <translation>Maltesische Lira</translation>
    </message>
    <message>
        <source>Slovak Koruna</source>
        <comment>caption</comment>
        <translation>Slowakische Krone</translation>
    </message>
    <message>
        <source>Estonian Kroon</source>
        <comment>caption</comment>
        <translation>Estnische Krone</translation>
    </message>
    <message>
        <source>Latvian Lats</source>
        <comment>caption</comment>
        <translation>Lettischer Lats</translation>
    </message>
    <message>
        <source>Lithuanian Litas</source>
        <comment>caption</comment>
        <translation>Litauischer Litas</translation>
    </message>
    <message>
        <source>Croatian Kuna</source>
        <comment>caption</comment>
        <translation>Kroatische Kuna</translation>
    </message>
    <message>
        <source>Bulgarian Lev</source>
        <comment>caption</comment>
        <translation>Bulgarischer Lew</translation>
    </message>
    <message>
        <source>Czech Koruna</source>
        <comment>caption</comment>
        <translation>Tschech. Krone</translation>
    </message>
    <message>
        <source>Hungarian Forint</source>
        <comment>caption</comment>
        <translation>Ungarischer Forint</translation>
    </message>
    <message>
        <source>Polish Zloty</source>
        <comment>caption</comment>
        <translation>Polnischer Zloty</translation>
    </message>
    <message>
        <source>Romanian Leu</source>
        <comment>caption</comment>
        <translation>Rumänischer Leu</translation>
    </message>
    <message>
        <source>Turkish Lira</source>
        <comment>caption</comment>
        <translation>Türkische Lira</translation>
    </message>
    <message>
        <source>Australian Dollar</source>
        <comment>caption</comment>
        <translation>Austral. Dollar</translation>
    </message>
    <message>
        <source>Hong Kong Dollar</source>
        <comment>caption</comment>
        <translation>Hongkong-Dollar</translation>
    </message>
    <message>
        <source>Indonesian Rupiah</source>
        <comment>caption</comment>
        <translation>Indones. Rupiah</translation>
    </message>
    <message>
        <source>Israeli Shekel</source>
        <comment>caption</comment>
        <translation>Israel. Schekel</translation>
    </message>
    <message>
        <source>Indian Rupee</source>
        <comment>caption</comment>
        <translation>Indische Rupie</translation>
    </message>
    <message>
        <source>South Korean Won</source>
        <comment>caption</comment>
        <translation>Südkorean. Won</translation>
    </message>
    <message>
        <source>Mexican Peso</source>
        <comment>caption</comment>
        <translation>Mexikan. Peso</translation>
    </message>
    <message>
        <source>Malaysian Ringgit</source>
        <comment>caption</comment>
        <translation>Malays. Ringgit</translation>
    </message>
    <message>
        <source>New Zealand Dollar</source>
        <comment>caption</comment>
        <translation>Neuseeland-Dollar</translation>
    </message>
    <message>
        <source>Philippine Peso</source>
        <comment>caption</comment>
        <translation>Philippin. Peso</translation>
    </message>
    <message>
        <source>Singapore Dollar</source>
        <comment>caption</comment>
        <translation>Singapur-Dollar</translation>
    </message>
    <message>
        <source>Thai Baht</source>
        <comment>caption</comment>
        <translation>Thailänd. Baht</translation>
    </message>
    <message>
        <source>South African Rand</source>
        <comment>caption</comment>
        <translation>Südafrikan. Rand</translation>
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
        <translation>Währungen auswählen</translation>
    </message>
    <message>
        <source>Code or name</source>
        <translation>Code oder Name</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>&amp;Shown, in this order:</source>
        <translation>&amp;Angezeigt, in dieser Reihenfolge:</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>The euro</source>
        <translation>Der Euro</translation>
    </message>
    <message>
        <source>Replaced by the euro</source>
        <translation>Durch den Euro ersetzt</translation>
    </message>
    <message>
        <source>ECB reference currencies</source>
        <translation>Referenzwährungen der EZB</translation>
    </message>
</context>
<context>
    <name>CurrencyGrid</name>
    <message>
        <source>%1 result</source>
        <translation>%1, Ergebnis</translation>
    </message>
    <message>
        <source>%1 rate per euro</source>
        <translation>%1, Kurs je Euro</translation>
    </message>
    <message>
        <source>%1 rate per US dollar</source>
        <translation>%1, Kurs je US-Dollar</translation>
    </message>
    <message>
        <source>No rate yet: Tools &gt; Update Rates from the ECB</source>
        <translation>Noch kein Kurs: Extras &gt; Kurse von der EZB aktualisieren</translation>
    </message>
</context>
<context>
    <name>HelpCommand</name>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>Die Hilfe kann nicht angezeigt werden. Zu diesem Programm gibt es keine Hilfe.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Movrant Help</source>
        <translation>Movrant-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Die Hilfedatei %1 konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>HistoryReader</name>
    <message>
        <source>The rates history is damaged: %1.</source>
        <translation>Die Kurshistorie ist beschädigt: %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a day</source>
        <translation>„%1“ ist kein Tag</translation>
    </message>
    <message>
        <source>it gives rates for %1, outside %2 to today</source>
        <translation>Sie nennt Kurse für den %1, außerhalb von %2 bis heute</translation>
    </message>
    <message>
        <source>the day %1 comes twice</source>
        <translation>Der Tag %1 kommt zweimal vor</translation>
    </message>
    <message>
        <source>a rate stands outside any day</source>
        <translation>Ein Kurs steht außerhalb jedes Tages</translation>
    </message>
    <message>
        <source>%1 is quoted twice on %2</source>
        <translation>%1 ist am %2 zweimal notiert</translation>
    </message>
    <message>
        <source>the rate of %1 on %2 is not an exchange rate: &quot;%3&quot;</source>
        <translation>Der Kurs von %1 am %2 ist kein Wechselkurs: „%3“</translation>
    </message>
    <message>
        <source>a day ends that never began</source>
        <translation>Ein Tag endet, der nie begann</translation>
    </message>
    <message>
        <source>The rates history holds no working day.</source>
        <translation>Die Kurshistorie enthält keinen Arbeitstag.</translation>
    </message>
    <message>
        <source>The history&apos;s zip archive cannot be read: %1.</source>
        <translation>Das ZIP-Archiv der Kurshistorie kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>its file is larger than %1 MB unpacked</source>
        <translation>Seine Datei ist entpackt größer als %1 MB</translation>
    </message>
    <message>
        <source>its packed data are damaged or cut short</source>
        <translation>Seine gepackten Daten sind beschädigt oder abgeschnitten</translation>
    </message>
    <message>
        <source>it is cut short or not a zip archive</source>
        <translation>Es ist abgeschnitten oder kein ZIP-Archiv</translation>
    </message>
    <message>
        <source>its file is encrypted or packed in a way other than deflate</source>
        <translation>Seine Datei ist verschlüsselt oder nicht mit Deflate gepackt</translation>
    </message>
    <message>
        <source>its file does not match its checksum</source>
        <translation>Seine Datei stimmt nicht mit ihrer Prüfsumme überein</translation>
    </message>
</context>
<context>
    <name>InspectionAids</name>
    <message>
        <source>One US Dollar = %1 %2</source>
        <translation>Ein US-Dollar = %1 %2</translation>
    </message>
    <message>
        <source>One EURO = %1 %2</source>
        <translation>Ein EURO = %1 %2</translation>
    </message>
</context>
<context>
    <name>PastDayCommands</name>
    <message>
        <source>Rates of a Past Day</source>
        <translation>Kurse eines vergangenen Tages</translation>
    </message>
    <message>
        <source>The ECB&apos;s reference rates of the day chosen come into force. A day without rates (a weekend, a holiday) takes the working day before; the status line names the day used.</source>
        <translation>Die EZB-Referenzkurse des gewählten Tages treten in Kraft. Ein Tag ohne Kurse (ein Wochenende, ein Feiertag) nimmt den Arbeitstag davor; die Statuszeile nennt den verwendeten Tag.</translation>
    </message>
    <message>
        <source>Looking up the ECB&apos;s rates of %1...</source>
        <translation>Suche die EZB-Kurse vom %1...</translation>
    </message>
</context>
<context>
    <name>PastDayRates</name>
    <message>
        <source>ECB reference rates of %1 (a past day)</source>
        <translation>EZB-Referenzkurse vom %1 (ein vergangener Tag)</translation>
    </message>
    <message>
        <source>The ECB&apos;s history has no rates on or before %1: it begins on %2.</source>
        <translation>Die Historie der EZB hat keine Kurse am oder vor dem %1: Sie beginnt am %2.</translation>
    </message>
    <message>
        <source>The ECB&apos;s rates of %1 cannot be used: %2 has no valid rate.</source>
        <translation>Die Kurse der EZB vom %1 sind nicht verwendbar: %2 hat keinen gültigen Kurs.</translation>
    </message>
</context>
<context>
    <name>RateEditSession</name>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1: länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1: keine Zahl</translation>
    </message>
    <message>
        <source>%1 has a decimal comma: use &apos;.&apos; for decimals, &apos;,&apos; only between groups of three digits</source>
        <translation>%1: Dezimalkomma – Dezimalstellen mit „.“, „,“ nur zwischen Dreiergruppen von Ziffern</translation>
    </message>
    <message>
        <source>%1 is not finite</source>
        <translation>%1: nicht endlich</translation>
    </message>
    <message>
        <source>%1: %2 is not a positive rate</source>
        <translation>%1: %2 ist kein positiver Kurs</translation>
    </message>
    <message>
        <source>%1 is not a positive rate</source>
        <translation>%1 ist kein positiver Kurs</translation>
    </message>
    <message>
        <source>Please enter a number</source>
        <translation>Bitte eine Zahl eingeben</translation>
    </message>
</context>
<context>
    <name>RateSource</name>
    <message>
        <source>ECB reference rates of %1</source>
        <translation>EZB-Referenzkurse vom %1</translation>
    </message>
    <message>
        <source>(%1 days old: Tools &gt; Update Rates)</source>
        <translation>(%1 Tage alt: Extras &gt; Kurse aktualisieren)</translation>
    </message>
    <message>
        <source>Rates edited by hand on %1</source>
        <translation>Kurse von Hand bearbeitet am %1</translation>
    </message>
    <message>
        <source>Built-in rates</source>
        <translation>Eingebaute Kurse</translation>
    </message>
</context>
<context>
    <name>RatesCommands</name>
    <message>
        <source>Updating rates...</source>
        <translation>Kurse werden aktualisiert...</translation>
    </message>
    <message>
        <source>Import Rates File</source>
        <translation>Kursdatei importieren</translation>
    </message>
    <message>
        <source>ECB rates files (*.xml *.csv);;All files (*)</source>
        <translation>EZB-Kursdateien (*.xml *.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Rates changed by another Movrant window or the command line</source>
        <translation>Kurse von einem anderen Movrant-Fenster oder der Befehlszeile geändert</translation>
    </message>
    <message>
        <source>Put back the built-in rates of both rate sets? The rates in force now are replaced.</source>
        <translation>Die eingebauten Kurse beider Kurssätze wiederherstellen? Die jetzt geltenden Kurse werden ersetzt.</translation>
    </message>
    <message>
        <source>The built-in rates were not put back. %1</source>
        <translation>Die eingebauten Kurse wurden nicht wiederhergestellt. %1</translation>
    </message>
</context>
<context>
    <name>RatesFetcher</name>
    <message>
        <source>The server %1 redirected the download to %2, which is not a secure (https) address.</source>
        <translation>Der Server %1 leitete den Download nach %2 um, das ist keine sichere (https-)Adresse.</translation>
    </message>
    <message>
        <source>The server %1 answered %2.</source>
        <translation>Der Server %1 antwortete mit %2.</translation>
    </message>
    <message>
        <source>No network connection, or the server %1 cannot be found.</source>
        <translation>Keine Netzwerkverbindung, oder der Server %1 ist nicht zu finden.</translation>
    </message>
    <message>
        <source>The server %1 refused the connection.</source>
        <translation>Der Server %1 hat die Verbindung abgelehnt.</translation>
    </message>
    <message>
        <source>The server %1 sent nothing for %2 seconds.</source>
        <translation>Der Server %1 hat %2 Sekunden lang nichts gesendet.</translation>
    </message>
    <message>
        <source>The connection to the server %1 timed out.</source>
        <translation>Die Verbindung zum Server %1 hat das Zeitlimit überschritten.</translation>
    </message>
    <message>
        <source>The download from %1 failed: %2.</source>
        <translation>Das Herunterladen von %1 ist fehlgeschlagen: %2.</translation>
    </message>
    <message>
        <source>The server %1 did not send the whole rates file within %2 seconds.</source>
        <translation>Der Server %1 hat die Kursdatei nicht innerhalb von %2 Sekunden vollständig gesendet.</translation>
    </message>
    <message>
        <source>The address %1 is refused: rates files are downloaded over https only (plain http only from this computer).</source>
        <translation>Die Adresse %1 wird abgelehnt: Kursdateien werden nur über https geladen (über einfaches http nur von diesem Computer).</translation>
    </message>
    <message>
        <source>The server %1 redirected the download more than %2 times.</source>
        <translation>Der Server %1 leitete den Download mehr als %2-mal um.</translation>
    </message>
    <message>
        <source>The server %1 sent the rates file packed (%2), although it was asked for the file as it is.</source>
        <translation>Der Server %1 sandte die Kursdatei gepackt (%2), obwohl sie ungepackt angefordert wurde.</translation>
    </message>
    <message>
        <source>The server %1 sent no complete answer within %2 seconds.</source>
        <translation>Der Server %1 hat binnen %2 Sekunden keine vollständige Antwort gesendet.</translation>
    </message>
    <message>
        <source>The server %1 announced an answer of %2 bytes; rates files over %3 MB are refused.</source>
        <translation>Der Server %1 kündigte eine Antwort von %2 Byte an; Kursdateien über %3 MB werden abgelehnt.</translation>
    </message>
    <message>
        <source>The server %1 sent more than %2 MB; rates files over %2 MB are refused.</source>
        <translation>Der Server %1 hat mehr als %2 MB gesendet; Kursdateien über %2 MB werden abgelehnt.</translation>
    </message>
</context>
<context>
    <name>RatesReader</name>
    <message>
        <source>The rates file is damaged or incomplete (line %1: %2).</source>
        <translation>Die Kursdatei ist beschädigt oder unvollständig (Zeile %1: %2).</translation>
    </message>
    <message>
        <source>The rates file is damaged: it is not UTF-8 text.</source>
        <translation>Die Kursdatei ist beschädigt: Sie ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>The file is not a rates file of the European Central Bank: its header names no currencies.</source>
        <translation>Die Datei ist keine Kursdatei der Europäischen Zentralbank: Ihre Kopfzeile nennt keine Währungen.</translation>
    </message>
    <message>
        <source>%1 values where the header names %2 currencies</source>
        <translation>%1 Werte, wo die Kopfzeile %2 Währungen nennt</translation>
    </message>
    <message>
        <source>The file is not a rates file of the European Central Bank.</source>
        <translation>Die Datei ist keine Kursdatei der Europäischen Zentralbank.</translation>
    </message>
    <message>
        <source>a currency without a rate</source>
        <translation>eine Währung ohne Kurs</translation>
    </message>
    <message>
        <source>a Cube that is neither a day nor a rate</source>
        <translation>ein Cube, der weder ein Tag noch ein Kurs ist</translation>
    </message>
    <message>
        <source>The file is not a rates file of the European Central Bank: it holds no exchange rates.</source>
        <translation>Die Datei ist keine Kursdatei der Europäischen Zentralbank: Sie enthält keine Wechselkurse.</translation>
    </message>
    <message>
        <source>The rates file is empty.</source>
        <translation>Die Kursdatei ist leer.</translation>
    </message>
    <message>
        <source>The rates file is damaged: a day begins inside another one.</source>
        <translation>Die Kursdatei ist beschädigt: Ein Tag beginnt innerhalb eines anderen.</translation>
    </message>
    <message>
        <source>The rates file is damaged: &quot;%1&quot; is not a date.</source>
        <translation>Die Kursdatei ist beschädigt: „%1“ ist kein Datum.</translation>
    </message>
    <message>
        <source>The rates are dated %1, which is in the future.</source>
        <translation>Die Kurse tragen das Datum %1, das in der Zukunft liegt.</translation>
    </message>
    <message>
        <source>The rates file is damaged: a rate stands outside any day.</source>
        <translation>Die Kursdatei ist beschädigt: Ein Kurs steht außerhalb jedes Tages.</translation>
    </message>
    <message>
        <source>The rates file is damaged: %1 is quoted twice on %2.</source>
        <translation>Die Kursdatei ist beschädigt: %1 steht am %2 zweimal darin.</translation>
    </message>
    <message>
        <source>The rates file is damaged: a day ends that never began.</source>
        <translation>Die Kursdatei ist beschädigt: Ein Tag endet, der nie begonnen hat.</translation>
    </message>
    <message>
        <source>The rate of %1 on %2 is not a positive number: &quot;%3&quot;.</source>
        <translation>Der Kurs von %1 am %2 ist keine positive Zahl: „%3“.</translation>
    </message>
    <message>
        <source>The file holds no reference day of exchange rates.</source>
        <translation>Die Datei enthält keinen Referenztag mit Wechselkursen.</translation>
    </message>
    <message>
        <source>The rates of %1 lack %2: %3. No day of the file quotes all eleven currencies.</source>
        <translation>Den Kursen vom %1 fehlen Angaben zu %2: %3. Kein Tag der Datei nennt alle elf Währungen.</translation>
    </message>
    <message>
        <source>a currency</source>
        <translation>einer Währung</translation>
    </message>
    <message>
        <source>some currencies</source>
        <translation>einigen Währungen</translation>
    </message>
    <message>
        <source>more values than the %1 currencies of the header</source>
        <translation>mehr Werte als die %1 Währungen der Kopfzeile</translation>
    </message>
    <message>
        <source>The file is not a rates file of the European Central Bank: its header names more than %1 currencies.</source>
        <translation>Die Datei ist keine Kursdatei der Europäischen Zentralbank: Ihre Kopfzeile nennt mehr als %1 Währungen.</translation>
    </message>
    <message>
        <source>The rate of %1 on %2 is %3 characters long; rates files write %4 at most.</source>
        <translation>Der Kurs von %1 am %2 ist %3 Zeichen lang; Kursdateien schreiben höchstens %4.</translation>
    </message>
    <message>
        <source>The rate of %1 on %2 groups its digits with a comma (&quot;%3&quot;); rates files never do.</source>
        <translation>Der Kurs von %1 am %2 gruppiert seine Ziffern mit einem Komma („%3“); Kursdateien tun das nie.</translation>
    </message>
    <message>
        <source>The rate of %1 on %2 is &quot;%3&quot;, outside the range of exchange rates (more than %4 and less than %5).</source>
        <translation>Der Kurs von %1 am %2 ist „%3“ und liegt außerhalb des Bereichs der Wechselkurse (mehr als %4 und weniger als %5).</translation>
    </message>
    <message>
        <source>The rates file is damaged: it gives rates for %1, before the first reference day of the euro (%2).</source>
        <translation>Die Kursdatei ist beschädigt: Sie nennt Kurse für den %1, vor dem ersten Referenztag des Euro (%2).</translation>
    </message>
    <message>
        <source>The rates file is damaged: the day %1 comes twice.</source>
        <translation>Die Kursdatei ist beschädigt: Der Tag %1 kommt zweimal vor.</translation>
    </message>
    <message>
        <source>The file is not a rates file of the European Central Bank (line %1: %2).</source>
        <translation>Die Datei ist keine Kursdatei der Europäischen Zentralbank (Zeile %1: %2).</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep</source>
        <translation>Elemente, mehr als %1 Ebenen tief verschachtelt</translation>
    </message>
    <message>
        <source>an element with more than %1 attributes</source>
        <translation>ein Element mit mehr als %1 Attributen</translation>
    </message>
    <message>
        <source>a document type declaration</source>
        <translation>eine Dokumenttypdeklaration</translation>
    </message>
    <message>
        <source>a comment longer than %1 KB</source>
        <translation>ein Kommentar, länger als %1 KB</translation>
    </message>
    <message>
        <source>a processing instruction longer than %1 KB</source>
        <translation>eine Verarbeitungsanweisung, länger als %1 KB</translation>
    </message>
</context>
<context>
    <name>RatesUpdate</name>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The file %1 is larger than 8 MB; rates files are much smaller.</source>
        <translation>Die Datei %1 ist größer als 8 MB; Kursdateien sind viel kleiner.</translation>
    </message>
    <message>
        <source>The rates were not updated. %1</source>
        <translation>Die Kurse wurden nicht aktualisiert. %1</translation>
    </message>
    <message>
        <source>The rates lack a currency: %1.</source>
        <translation>Den Kursen fehlt eine Währung: %1.</translation>
    </message>
    <message>
        <source>The rate of %1 is not a positive number.</source>
        <translation>Der Kurs von %1 ist keine positive Zahl.</translation>
    </message>
    <message>
        <source>The settings file could not be saved.</source>
        <translation>Die Einstellungsdatei konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>Es ist ein Ordner</translation>
    </message>
    <message>
        <source>The rates per US dollar cannot be worked out: %2 (%1 per euro) divided by %3 (US dollars per euro) is beyond the numbers Movrant can write.</source>
        <translation>Die Kurse je US-Dollar lassen sich nicht berechnen: %2 (%1 je Euro) geteilt durch %3 (US-Dollar je Euro) liegt außerhalb der Zahlen, die Movrant schreiben kann.</translation>
    </message>
    <message>
        <source>%1 not in the file: kept</source>
        <translation>%1 nicht in der Datei: beibehalten</translation>
    </message>
    <message>
        <source>its name is not UTF-8 text, which this program cannot open; rename the file</source>
        <translation>Ihr Name ist kein UTF-8-Text, daher kann dieses Programm sie nicht öffnen; benennen Sie die Datei um</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>Es ist %1</translation>
    </message>
</context>
<context>
    <name>ResultsExport</name>
    <message>
        <source>Results copied</source>
        <translation>Ergebnisse kopiert</translation>
    </message>
    <message>
        <source>Save Results As</source>
        <translation>Ergebnisse speichern unter</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>das ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert in %1</translation>
    </message>
    <message>
        <source>The results could not be saved to %1: %2</source>
        <translation>Die Ergebnisse konnten nicht in %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>a directory</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>ein FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a symbolic link loop</source>
        <translation>eine Schleife symbolischer Links</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>Settings can&apos;t be read: %1 is %2</source>
        <translation>Einstellungen können nicht gelesen werden: %1 ist %2</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: %1 is %2</source>
        <translation>Einstellungen können nicht gespeichert werden: %1 ist %2</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: %1 is locked by another program</source>
        <translation>Einstellungen können nicht gespeichert werden: %1 ist von einem anderen Programm gesperrt</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: folder %1 is not writable</source>
        <translation>Einstellungen können nicht gespeichert werden: Ordner %1 ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: disk full at %1</source>
        <translation>Einstellungen können nicht gespeichert werden: Datenträger voll bei %1</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: writing %1 failed</source>
        <translation>Einstellungen können nicht gespeichert werden: Schreiben von %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>Damaged settings file copied to %1</source>
        <translation>Beschädigte Einstellungsdatei nach %1 kopiert</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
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
        <translation>Die Kurse vergangener Tage stammen aus der Kurshistorie der EZB, die nicht heruntergeladen werden konnte und auf diesem Computer nicht vorliegt. %1</translation>
    </message>
</context>
</TS>
