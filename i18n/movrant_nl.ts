<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About MyApp</source>
        <translation>Over MyApp</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Application Title</source>
        <translation>Programmatitel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Best Euro Tool</source>
        <translation>Beste eurotool</translation>
    </message>
    <message>
        <source>All 24 currencies in one click: ready for the euro!</source>
        <translation>Alle 24 valuta&apos;s in één klik: klaar voor de euro!</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>Version %1.%2</source>
        <translation>Versie %1.%2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the amount &quot;%1&quot; is not a number: decimals take a &quot;.&quot; (%2); a &quot;,&quot; only separates groups of three digits</source>
        <translation>het bedrag &quot;%1&quot; is geen getal: decimalen staan na een &quot;.&quot; (%2); een &quot;,&quot; scheidt alleen groepen van drie cijfers</translation>
    </message>
    <message>
        <source>the amount &quot;%1&quot; is not a number</source>
        <translation>het bedrag &quot;%1&quot; is geen getal</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Toont deze hulp.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s title and version.</source>
        <translation>Toont de titel en de versie van het programma.</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>BEDRAG</translation>
    </message>
    <message>
        <source>Results with 0, 1 or 2 decimals (default: the stored choice).</source>
        <translation>Resultaten met 0, 1 of 2 decimalen (standaard: de opgeslagen keuze).</translation>
    </message>
    <message>
        <source>Converts through the euro or the US dollar rates (default: the stored base).</source>
        <translation>Rekent om via de koersen van de euro of van de Amerikaanse dollar (standaard: de opgeslagen basis).</translation>
    </message>
    <message>
        <source>Writes the results as CSV (code,name,shown,value), as Save Results As does.</source>
        <translation>Schrijft de resultaten als CSV (code,name,shown,value), zoals &quot;Resultaten opslaan als&quot;.</translation>
    </message>
    <message>
        <source>Downloads the ECB&apos;s reference rates of the latest working day and stores them as the rates of both bases, as Update Rates from the ECB does.</source>
        <translation>Downloadt de referentiekoersen van de ECB van de laatste werkdag en slaat ze op als koersen van beide bases, zoals &quot;Koersen bijwerken van de ECB&quot;.</translation>
    </message>
    <message>
        <source>Stores the rates of an ECB rates file (.xml or .csv), as Import Rates File does.</source>
        <translation>Slaat de koersen van een koersbestand van de ECB op (.xml of .csv), zoals &quot;Koersbestand importeren&quot;.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>BESTAND</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>The currency converted from, with --convert.</source>
        <translation>De valuta waarvan wordt omgerekend, met --convert.</translation>
    </message>
    <message>
        <source>[CODE]</source>
        <translation>[CODE]</translation>
    </message>
    <message>
        <source>%1 and %2 cannot go together</source>
        <translation>%1 en %2 gaan niet samen</translation>
    </message>
    <message>
        <source>--base takes eur or usd, not &quot;%1&quot;</source>
        <translation>--base neemt eur of usd, niet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--convert needs an amount and a currency: --convert AMOUNT CODE</source>
        <translation>--convert heeft een bedrag en een valuta nodig: --convert BEDRAG CODE</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>onverwacht argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--decimals takes 0, 1 or 2, not &quot;%1&quot;</source>
        <translation>--decimals neemt 0, 1 of 2, niet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--%1 goes with --convert</source>
        <translation>--%1 hoort bij --convert</translation>
    </message>
    <message>
        <source>--base goes with --convert or --rates</source>
        <translation>--base hoort bij --convert of --rates</translation>
    </message>
    <message>
        <source>Check the rate of %1</source>
        <translation>Koers controleren: %1</translation>
    </message>
    <message>
        <source>Try &quot;movrant --help&quot; for more information.</source>
        <translation>&quot;movrant --help&quot; geeft meer informatie.</translation>
    </message>
    <message>
        <source>Converts an amount between the currencies Movrant knows (the euro, the currencies it replaced and the ECB&apos;s reference currencies) at the rates the converter window uses.
Without arguments, movrant opens the converter window.</source>
        <translation>Rekent een bedrag om tussen de valuta die Movrant kent (de euro, de valuta die hij verving en de referentievaluta van de ECB) tegen de koersen van het omrekenvenster.
Zonder argumenten opent movrant het omrekenvenster.</translation>
    </message>
    <message>
        <source>Converts AMOUNT of the currency CODE (an ISO code such as BGN, or a name such as &quot;German Mark&quot;) into the currencies the converter window shows, in its order.</source>
        <translation>Rekent BEDRAG van de valuta CODE (een ISO-code zoals BGN, of een naam zoals &quot;Duitse mark&quot;) om in de valuta die het omrekenvenster toont, in die volgorde.</translation>
    </message>
    <message>
        <source>Only these currencies, in this order: ISO codes or names separated by commas. With a single one and without --csv, its result alone is printed, as a plain number.</source>
        <translation>Alleen deze valuta, in deze volgorde: ISO-codes of namen, gescheiden door komma&apos;s. Bij één enkele en zonder --csv wordt alleen het resultaat geschreven, als kaal getal.</translation>
    </message>
    <message>
        <source>CODE[,CODE...]</source>
        <translation>CODE[,CODE...]</translation>
    </message>
    <message>
        <source>Every currency Movrant knows, in the order of --currencies.</source>
        <translation>Alle valuta die Movrant kent, in de volgorde van --currencies.</translation>
    </message>
    <message>
        <source>Shows the rates in force of the currencies the converter window shows (or those of --to or --all) and where they come from.</source>
        <translation>Toont de geldende koersen van de valuta die het omrekenvenster toont (of die van --to of --all) en hun herkomst.</translation>
    </message>
    <message>
        <source>Lists every currency Movrant knows: its code, name and kind, the irrevocable rate and its day for a currency the euro replaced, and whether a rate is known.</source>
        <translation>Somt alle valuta op die Movrant kent: code, naam en soort, bij een door de euro vervangen valuta de onherroepelijke koers en de dag ervan, en of er een koers bekend is.</translation>
    </message>
    <message>
        <source>--to and --all cannot go together</source>
        <translation>--to en --all gaan niet samen</translation>
    </message>
    <message>
        <source>unknown currency &quot;%1&quot; in --to: give ISO codes or names separated by commas (movrant --currencies lists them)</source>
        <translation>onbekende valuta &quot;%1&quot; in --to: geef ISO-codes of namen, gescheiden door komma&apos;s (movrant --currencies somt ze op)</translation>
    </message>
    <message>
        <source>--%1 goes with --convert or --rates</source>
        <translation>--%1 hoort bij --convert of --rates</translation>
    </message>
    <message>
        <source>nothing to do: give --convert AMOUNT CODE, --rates, --currencies, --update-rates or --rates-file FILE</source>
        <translation>niets te doen: geef --convert BEDRAG CODE, --rates, --currencies, --update-rates of --rates-file BESTAND</translation>
    </message>
    <message>
        <source>unknown currency &quot;%1&quot;: give an ISO code or a currency&apos;s name (movrant --currencies lists them)</source>
        <translation>onbekende valuta &quot;%1&quot;: geef een ISO-code of de naam van een valuta (movrant --currencies somt ze op)</translation>
    </message>
    <message>
        <source>none of these currencies has a rate yet</source>
        <translation>geen van deze valuta heeft al een koers</translation>
    </message>
    <message>
        <source>euro</source>
        <translation>euro</translation>
    </message>
    <message>
        <source>replaced</source>
        <translation>vervangen</translation>
    </message>
    <message>
        <source>%1 per euro since %2</source>
        <translation>%1 per euro sinds %2</translation>
    </message>
    <message>
        <source>ECB reference</source>
        <translation>ECB-referentie</translation>
    </message>
    <message>
        <source>rate known</source>
        <translation>koers bekend</translation>
    </message>
    <message>
        <source>no rate yet</source>
        <translation>nog geen koers</translation>
    </message>
    <message>
        <source>no rate</source>
        <translation>geen koers</translation>
    </message>
    <message>
        <source>%1 has no rate yet: update the rates (movrant --update-rates, or --rates-file FILE)</source>
        <translation>%1 heeft nog geen koers: werk de koersen bij (movrant --update-rates, of --rates-file BESTAND)</translation>
    </message>
    <message>
        <source>With --convert or --rates: the ECB&apos;s rates of that day (from 1999-01-04 to today; a day without rates takes the working day before), for this run only. The ECB&apos;s history of rates is downloaded once and kept in the cache folder.</source>
        <translation>Met --convert of --rates: de koersen van de ECB van die dag (van 1999-01-04 tot vandaag; een dag zonder koersen neemt de werkdag ervoor), alleen voor deze uitvoering. De koershistorie van de ECB wordt één keer gedownload en in de cachemap bewaard.</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>JJJJ-MM-DD</translation>
    </message>
    <message>
        <source>--date goes with --convert or --rates</source>
        <translation>--date hoort bij --convert of --rates</translation>
    </message>
    <message>
        <source>--date takes a day from %1 to today (%2) as YYYY-MM-DD, not &quot;%3&quot;</source>
        <translation>--date neemt een dag van %1 tot vandaag (%2) als JJJJ-MM-DD, niet &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 had no rate on %2: the ECB did not quote it that day</source>
        <translation>%1 had op %2 geen koers: de ECB noteerde de valuta die dag niet</translation>
    </message>
    <message>
        <source>The network part of movrant cannot be loaded: %1</source>
        <translation>Het netwerkdeel van movrant kan niet worden geladen: %1</translation>
    </message>
</context>
<context>
    <name>ConverterMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtra</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>&amp;Bewerkmodus</translation>
    </message>
    <message>
        <source>&amp;Normal Mode</source>
        <translation>&amp;Normale modus</translation>
    </message>
    <message>
        <source>&amp;Integers Only</source>
        <translation>Alleen &amp;gehele getallen</translation>
    </message>
    <message>
        <source>&amp;1 Decimal</source>
        <translation>&amp;1 decimaal</translation>
    </message>
    <message>
        <source>&amp;2 Decimals</source>
        <translation>&amp;2 decimalen</translation>
    </message>
    <message>
        <source>Switch to &amp;US Dollar Base</source>
        <translation>Overschakelen naar &amp;dollarbasis (VS)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Movrant Help...</source>
        <translation>&amp;Movrant-help...</translation>
    </message>
    <message>
        <source>&amp;About Movrant...</source>
        <translation>&amp;Over Movrant...</translation>
    </message>
    <message>
        <source>&amp;Cancel Edit Mode</source>
        <translation>Bewerking &amp;annuleren</translation>
    </message>
    <message>
        <source>&amp;Copy Results</source>
        <translation>Resultaten &amp;kopiëren</translation>
    </message>
    <message>
        <source>&amp;Save Results As...</source>
        <translation>Resultaten &amp;opslaan als...</translation>
    </message>
    <message>
        <source>&amp;Import Rates File...</source>
        <translation>Koersbestand &amp;importeren...</translation>
    </message>
    <message>
        <source>&amp;Update Rates from the ECB</source>
        <translation>Koersen bijwerken van de &amp;ECB</translation>
    </message>
    <message>
        <source>Reset to &amp;Built-in Rates</source>
        <translation>Ingebouwde koersen &amp;terugzetten</translation>
    </message>
    <message>
        <source>Rates of a &amp;Past Day...</source>
        <translation>Koersen van een &amp;vroegere dag...</translation>
    </message>
    <message>
        <source>Back to &amp;Current Rates</source>
        <translation>Terug naar de &amp;huidige koersen</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>Ani&amp;maties</translation>
    </message>
    <message>
        <source>Choose &amp;Currencies...</source>
        <translation>&amp;Valuta&apos;s kiezen...</translation>
    </message>
</context>
<context>
    <name>ConverterWindow</name>
    <message>
        <source>Amount</source>
        <translation>Bedrag</translation>
    </message>
    <message>
        <source>Make a conversion and then While the cursor is inside a text box Press and Hold {F9}</source>
        <translation>Maak een omrekening en houd dan, met de cursor in een tekstvak, {F9} ingedrukt</translation>
    </message>
    <message>
        <source>Please enter amount here &gt;&gt;&gt;&gt;</source>
        <translation>Voer hier het bedrag in &gt;&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Check the rate of %1</source>
        <translation>Koers controleren: %1</translation>
    </message>
    <message>
        <source>Sorry, Can&apos;t Exit while in Edit Mode</source>
        <translation>Sorry, afsluiten kan niet in de bewerkmodus</translation>
    </message>
    <message>
        <source>Too long: %1 characters at most</source>
        <translation>Te lang: hoogstens %1 tekens</translation>
    </message>
    <message>
        <source>Edit the rates, then Tools &gt; Normal Mode (Ctrl+N) checks and keeps them; Esc discards the changes</source>
        <translation>Bewerk de koersen; Extra &gt; Normale modus (Ctrl+N) controleert en bewaart ze, Esc verwerpt de wijzigingen</translation>
    </message>
    <message>
        <source>Another Movrant window or the command line changed the stored rates while you edited them: only the rates you changed are stored, the others are taken from the store.</source>
        <translation>Een ander Movrant-venster of de opdrachtregel heeft de opgeslagen koersen gewijzigd terwijl u ze bewerkte: alleen de koersen die u hebt gewijzigd worden opgeslagen; de overige worden uit de opgeslagen instellingen overgenomen.</translation>
    </message>
</context>
<context>
    <name>Currency</name>
    <message>
        <source>Austrian Schilling</source>
        <translation>Oostenrijkse schilling</translation>
    </message>
    <message>
        <source>Belgian Franc</source>
        <translation>Belgische frank</translation>
    </message>
    <message>
        <source>Brazilian Real</source>
        <translation>Braziliaanse real</translation>
    </message>
    <message>
        <source>Canadian Dollar</source>
        <translation>Canadese dollar</translation>
    </message>
    <message>
        <source>China Renminbi</source>
        <translation>Chinese renminbi</translation>
    </message>
    <message>
        <source>Danish Krone</source>
        <translation>Deense kroon</translation>
    </message>
    <message>
        <source>Dutch Guilder</source>
        <translation>Nederlandse gulden</translation>
    </message>
    <message>
        <source>Finnish Markka</source>
        <translation>Finse markka</translation>
    </message>
    <message>
        <source>French Franc</source>
        <translation>Franse frank</translation>
    </message>
    <message>
        <source>German Mark</source>
        <translation>Duitse mark</translation>
    </message>
    <message>
        <source>Greek Drachma</source>
        <translation>Griekse drachme</translation>
    </message>
    <message>
        <source>Iceland Krona</source>
        <translation>IJslandse kroon</translation>
    </message>
    <message>
        <source>Irish Punt</source>
        <translation>Ierse pond</translation>
    </message>
    <message>
        <source>Italian Lira</source>
        <translation>Italiaanse lire</translation>
    </message>
    <message>
        <source>Luxembrg. Franc</source>
        <translation>Luxemburgse frank</translation>
    </message>
    <message>
        <source>Norwegian Krone</source>
        <translation>Noorse kroon</translation>
    </message>
    <message>
        <source>Port.Escudo</source>
        <translation>Portugese escudo</translation>
    </message>
    <message>
        <source>Spanish Peseta</source>
        <translation>Spaanse peseta</translation>
    </message>
    <message>
        <source>Swedish Krona</source>
        <translation>Zweedse kroon</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <translation>Zwitserse frank</translation>
    </message>
    <message>
        <source>British Pound</source>
        <translation>Brits pond</translation>
    </message>
    <message>
        <source>Japanese Yen</source>
        <translation>Japanse yen</translation>
    </message>
    <message>
        <source>US Dollar</source>
        <translation>Amerikaanse dollar</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>Austrian Schilling</source>
        <comment>caption</comment>
        <translation>Oostenr. schilling</translation>
    </message>
    <message>
        <source>Belgian Franc</source>
        <comment>caption</comment>
        <translation>Belgische frank</translation>
    </message>
    <message>
        <source>Brazilian Real</source>
        <comment>caption</comment>
        <translation>Braziliaanse real</translation>
    </message>
    <message>
        <source>Canadian Dollar</source>
        <comment>caption</comment>
        <translation>Canadese dollar</translation>
    </message>
    <message>
        <source>China Renminbi</source>
        <comment>caption</comment>
        <translation>Chinese renminbi</translation>
    </message>
    <message>
        <source>Danish Krone</source>
        <comment>caption</comment>
        <translation>Deense kroon</translation>
    </message>
    <message>
        <source>Dutch Guilder</source>
        <comment>caption</comment>
        <translation>Ned. gulden</translation>
    </message>
    <message>
        <source>Finnish Markka</source>
        <comment>caption</comment>
        <translation>Finse markka</translation>
    </message>
    <message>
        <source>French Franc</source>
        <comment>caption</comment>
        <translation>Franse frank</translation>
    </message>
    <message>
        <source>German Mark</source>
        <comment>caption</comment>
        <translation>Duitse mark</translation>
    </message>
    <message>
        <source>Greek Drachma</source>
        <comment>caption</comment>
        <translation>Griekse drachme</translation>
    </message>
    <message>
        <source>Iceland Krona</source>
        <comment>caption</comment>
        <translation>IJslandse kroon</translation>
    </message>
    <message>
        <source>Irish Punt</source>
        <comment>caption</comment>
        <translation>Ierse pond</translation>
    </message>
    <message>
        <source>Italian Lira</source>
        <comment>caption</comment>
        <translation>Italiaanse lire</translation>
    </message>
    <message>
        <source>Luxembrg. Franc</source>
        <comment>caption</comment>
        <translation>Luxemb. frank</translation>
    </message>
    <message>
        <source>Norwegian Krone</source>
        <comment>caption</comment>
        <translation>Noorse kroon</translation>
    </message>
    <message>
        <source>Port.Escudo</source>
        <comment>caption</comment>
        <translation>Portugese escudo</translation>
    </message>
    <message>
        <source>Spanish Peseta</source>
        <comment>caption</comment>
        <translation>Spaanse peseta</translation>
    </message>
    <message>
        <source>Swedish Krona</source>
        <comment>caption</comment>
        <translation>Zweedse kroon</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <comment>caption</comment>
        <translation>Zwitserse frank</translation>
    </message>
    <message>
        <source>British Pound</source>
        <comment>caption</comment>
        <translation>Brits pond</translation>
    </message>
    <message>
        <source>Japanese Yen</source>
        <comment>caption</comment>
        <translation>Japanse yen</translation>
    </message>
    <message>
        <source>US Dollar</source>
        <comment>caption</comment>
        <translation>Am. dollar</translation>
    </message>
    <message>
        <source>Slovenian Tolar</source>
        <translation>Sloveense tolar</translation>
    </message>
    <message>
        <source>Cyprus Pound</source>
        <translation>Cypriotisch pond</translation>
    </message>
    <message>
        <source>Maltese Lira</source>
        <translation>Maltese lira</translation>
    </message>
    <message>
        <source>Slovak Koruna</source>
        <translation>Slowaakse kroon</translation>
    </message>
    <message>
        <source>Estonian Kroon</source>
        <translation>Estlandse kroon</translation>
    </message>
    <message>
        <source>Latvian Lats</source>
        <translation>Letse lats</translation>
    </message>
    <message>
        <source>Lithuanian Litas</source>
        <translation>Litouwse litas</translation>
    </message>
    <message>
        <source>Croatian Kuna</source>
        <translation>Kroatische kuna</translation>
    </message>
    <message>
        <source>Bulgarian Lev</source>
        <translation>Bulgaarse lev</translation>
    </message>
    <message>
        <source>Czech Koruna</source>
        <translation>Tsjechische kroon</translation>
    </message>
    <message>
        <source>Hungarian Forint</source>
        <translation>Hongaarse forint</translation>
    </message>
    <message>
        <source>Polish Zloty</source>
        <translation>Poolse zloty</translation>
    </message>
    <message>
        <source>Romanian Leu</source>
        <translation>Roemeense leu</translation>
    </message>
    <message>
        <source>Turkish Lira</source>
        <translation>Turkse lira</translation>
    </message>
    <message>
        <source>Australian Dollar</source>
        <translation>Australische dollar</translation>
    </message>
    <message>
        <source>Hong Kong Dollar</source>
        <translation>Hongkongse dollar</translation>
    </message>
    <message>
        <source>Indonesian Rupiah</source>
        <translation>Indonesische roepia</translation>
    </message>
    <message>
        <source>Israeli Shekel</source>
        <translation>Israëlische sjekel</translation>
    </message>
    <message>
        <source>Indian Rupee</source>
        <translation>Indiase roepie</translation>
    </message>
    <message>
        <source>South Korean Won</source>
        <translation>Zuid-Koreaanse won</translation>
    </message>
    <message>
        <source>Mexican Peso</source>
        <translation>Mexicaanse peso</translation>
    </message>
    <message>
        <source>Malaysian Ringgit</source>
        <translation>Maleisische ringgit</translation>
    </message>
    <message>
        <source>New Zealand Dollar</source>
        <translation>Nieuw-Zeelandse dollar</translation>
    </message>
    <message>
        <source>Philippine Peso</source>
        <translation>Filipijnse peso</translation>
    </message>
    <message>
        <source>Singapore Dollar</source>
        <translation>Singaporese dollar</translation>
    </message>
    <message>
        <source>Thai Baht</source>
        <translation>Thaise baht</translation>
    </message>
    <message>
        <source>South African Rand</source>
        <translation>Zuid-Afrikaanse rand</translation>
    </message>
    <message>
        <source>Slovenian Tolar</source>
        <comment>caption</comment>
        <translation>Sloveense tolar</translation>
    </message>
    <message>
        <source>Cyprus Pound</source>
        <comment>caption</comment>
        <translation>Cypriotisch pond</translation>
    </message>
    <message>
        <source>Maltese Lira</source>
        <comment>caption</comment>
        <translation>Maltese lira</translation>
    </message>
    <message>
        <source>Slovak Koruna</source>
        <comment>caption</comment>
        <translation>Slowaakse kroon</translation>
    </message>
    <message>
        <source>Estonian Kroon</source>
        <comment>caption</comment>
        <translation>Estlandse kroon</translation>
    </message>
    <message>
        <source>Latvian Lats</source>
        <comment>caption</comment>
        <translation>Letse lats</translation>
    </message>
    <message>
        <source>Lithuanian Litas</source>
        <comment>caption</comment>
        <translation>Litouwse litas</translation>
    </message>
    <message>
        <source>Croatian Kuna</source>
        <comment>caption</comment>
        <translation>Kroatische kuna</translation>
    </message>
    <message>
        <source>Bulgarian Lev</source>
        <comment>caption</comment>
        <translation>Bulgaarse lev</translation>
    </message>
    <message>
        <source>Czech Koruna</source>
        <comment>caption</comment>
        <translation>Tsjechische kroon</translation>
    </message>
    <message>
        <source>Hungarian Forint</source>
        <comment>caption</comment>
        <translation>Hongaarse forint</translation>
    </message>
    <message>
        <source>Polish Zloty</source>
        <comment>caption</comment>
        <translation>Poolse zloty</translation>
    </message>
    <message>
        <source>Romanian Leu</source>
        <comment>caption</comment>
        <translation>Roemeense leu</translation>
    </message>
    <message>
        <source>Turkish Lira</source>
        <comment>caption</comment>
        <translation>Turkse lira</translation>
    </message>
    <message>
        <source>Australian Dollar</source>
        <comment>caption</comment>
        <translation>Australische dollar</translation>
    </message>
    <message>
        <source>Hong Kong Dollar</source>
        <comment>caption</comment>
        <translation>Hongkongse dollar</translation>
    </message>
    <message>
        <source>Indonesian Rupiah</source>
        <comment>caption</comment>
        <translation>Indon. roepia</translation>
    </message>
    <message>
        <source>Israeli Shekel</source>
        <comment>caption</comment>
        <translation>Israëlische sjekel</translation>
    </message>
    <message>
        <source>Indian Rupee</source>
        <comment>caption</comment>
        <translation>Indiase roepie</translation>
    </message>
    <message>
        <source>South Korean Won</source>
        <comment>caption</comment>
        <translation>Zuid-Kor. won</translation>
    </message>
    <message>
        <source>Mexican Peso</source>
        <comment>caption</comment>
        <translation>Mexicaanse peso</translation>
    </message>
    <message>
        <source>Malaysian Ringgit</source>
        <comment>caption</comment>
        <translation>Maleisische ringgit</translation>
    </message>
    <message>
        <source>New Zealand Dollar</source>
        <comment>caption</comment>
        <translation>Nieuw-Zeel. dollar</translation>
    </message>
    <message>
        <source>Philippine Peso</source>
        <comment>caption</comment>
        <translation>Filipijnse peso</translation>
    </message>
    <message>
        <source>Singapore Dollar</source>
        <comment>caption</comment>
        <translation>Singaporese dollar</translation>
    </message>
    <message>
        <source>Thai Baht</source>
        <comment>caption</comment>
        <translation>Thaise baht</translation>
    </message>
    <message>
        <source>South African Rand</source>
        <comment>caption</comment>
        <translation>Zuid-Afr. rand</translation>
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
        <translation>Valuta&apos;s kiezen</translation>
    </message>
    <message>
        <source>Code or name</source>
        <translation>Code of naam</translation>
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
        <translation>Naam</translation>
    </message>
    <message>
        <source>&amp;Shown, in this order:</source>
        <translation>&amp;Getoond, in deze volgorde:</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Omh&amp;oog</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Om&amp;laag</translation>
    </message>
    <message>
        <source>The euro</source>
        <translation>De euro</translation>
    </message>
    <message>
        <source>Replaced by the euro</source>
        <translation>Vervangen door de euro</translation>
    </message>
    <message>
        <source>ECB reference currencies</source>
        <translation>Referentievaluta&apos;s van de ECB</translation>
    </message>
</context>
<context>
    <name>CurrencyGrid</name>
    <message>
        <source>%1 result</source>
        <translation>%1, resultaat</translation>
    </message>
    <message>
        <source>%1 rate per euro</source>
        <translation>%1, koers per euro</translation>
    </message>
    <message>
        <source>%1 rate per US dollar</source>
        <translation>%1, koers per Amerikaanse dollar</translation>
    </message>
    <message>
        <source>No rate yet: Tools &gt; Update Rates from the ECB</source>
        <translation>Nog geen koers: Extra &gt; Koersen bijwerken van de ECB</translation>
    </message>
</context>
<context>
    <name>HelpCommand</name>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>Kan de inhoud van de Help niet weergeven. Er is geen Help aan dit programma gekoppeld.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Movrant Help</source>
        <translation>Movrant-help</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vooruit</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Het helpbestand %1 kon niet worden geopend.</translation>
    </message>
</context>
<context>
    <name>HistoryReader</name>
    <message>
        <source>The rates history is damaged: %1.</source>
        <translation>De koershistorie is beschadigd: %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a day</source>
        <translation>&quot;%1&quot; is geen dag</translation>
    </message>
    <message>
        <source>it gives rates for %1, outside %2 to today</source>
        <translation>ze geeft koersen voor %1, buiten %2 tot vandaag</translation>
    </message>
    <message>
        <source>the day %1 comes twice</source>
        <translation>de dag %1 komt twee keer voor</translation>
    </message>
    <message>
        <source>a rate stands outside any day</source>
        <translation>een koers staat buiten elke dag</translation>
    </message>
    <message>
        <source>%1 is quoted twice on %2</source>
        <translation>%1 staat op %2 twee keer genoteerd</translation>
    </message>
    <message>
        <source>the rate of %1 on %2 is not an exchange rate: &quot;%3&quot;</source>
        <translation>de koers van %1 op %2 is geen wisselkoers: &quot;%3&quot;</translation>
    </message>
    <message>
        <source>a day ends that never began</source>
        <translation>een dag eindigt die nooit begon</translation>
    </message>
    <message>
        <source>The rates history holds no working day.</source>
        <translation>De koershistorie bevat geen enkele werkdag.</translation>
    </message>
    <message>
        <source>The history&apos;s zip archive cannot be read: %1.</source>
        <translation>Het zip-archief van de historie kan niet worden gelezen: %1.</translation>
    </message>
    <message>
        <source>its file is larger than %1 MB unpacked</source>
        <translation>het bestand is uitgepakt groter dan %1 MB</translation>
    </message>
    <message>
        <source>its packed data are damaged or cut short</source>
        <translation>de ingepakte gegevens zijn beschadigd of afgebroken</translation>
    </message>
    <message>
        <source>it is cut short or not a zip archive</source>
        <translation>het is afgebroken of geen zip-archief</translation>
    </message>
    <message>
        <source>its file is encrypted or packed in a way other than deflate</source>
        <translation>het bestand is versleuteld of niet met deflate ingepakt</translation>
    </message>
    <message>
        <source>its file does not match its checksum</source>
        <translation>het bestand klopt niet met de controlesom</translation>
    </message>
</context>
<context>
    <name>InspectionAids</name>
    <message>
        <source>One US Dollar = %1 %2</source>
        <translation>Eén Amerikaanse dollar = %1 %2</translation>
    </message>
    <message>
        <source>One EURO = %1 %2</source>
        <translation>Eén EURO = %1 %2</translation>
    </message>
</context>
<context>
    <name>PastDayCommands</name>
    <message>
        <source>Rates of a Past Day</source>
        <translation>Koersen van een vroegere dag</translation>
    </message>
    <message>
        <source>The ECB&apos;s reference rates of the day chosen come into force. A day without rates (a weekend, a holiday) takes the working day before; the status line names the day used.</source>
        <translation>De ECB-referentiekoersen van de gekozen dag gaan gelden. Een dag zonder koersen (een weekend, een feestdag) neemt de werkdag ervoor; de statusregel noemt de gebruikte dag.</translation>
    </message>
    <message>
        <source>Looking up the ECB&apos;s rates of %1...</source>
        <translation>ECB-koersen van %1 opzoeken...</translation>
    </message>
</context>
<context>
    <name>PastDayRates</name>
    <message>
        <source>ECB reference rates of %1 (a past day)</source>
        <translation>ECB-referentiekoersen van %1 (een dag in het verleden)</translation>
    </message>
    <message>
        <source>The ECB&apos;s history has no rates on or before %1: it begins on %2.</source>
        <translation>De historie van de ECB heeft geen koersen op of vóór %1: ze begint op %2.</translation>
    </message>
    <message>
        <source>The ECB&apos;s rates of %1 cannot be used: %2 has no valid rate.</source>
        <translation>De koersen van de ECB van %1 zijn onbruikbaar: %2 heeft geen geldige koers.</translation>
    </message>
</context>
<context>
    <name>RateEditSession</name>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1: langer dan %2 tekens</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1: geen getal</translation>
    </message>
    <message>
        <source>%1 has a decimal comma: use &apos;.&apos; for decimals, &apos;,&apos; only between groups of three digits</source>
        <translation>%1: decimale komma – gebruik ‘.’ voor decimalen, ‘,’ alleen tussen groepen van drie cijfers</translation>
    </message>
    <message>
        <source>%1 is not finite</source>
        <translation>%1: niet eindig</translation>
    </message>
    <message>
        <source>%1: %2 is not a positive rate</source>
        <translation>%1: %2 is geen positieve koers</translation>
    </message>
    <message>
        <source>%1 is not a positive rate</source>
        <translation>%1 is geen positieve koers</translation>
    </message>
    <message>
        <source>Please enter a number</source>
        <translation>Voer een getal in</translation>
    </message>
</context>
<context>
    <name>RateSource</name>
    <message>
        <source>ECB reference rates of %1</source>
        <translation>ECB-referentiekoersen van %1</translation>
    </message>
    <message>
        <source>(%1 days old: Tools &gt; Update Rates)</source>
        <translation>(%1 dagen oud: Extra &gt; Koersen bijwerken)</translation>
    </message>
    <message>
        <source>Rates edited by hand on %1</source>
        <translation>Koersen met de hand bewerkt op %1</translation>
    </message>
    <message>
        <source>Built-in rates</source>
        <translation>Ingebouwde koersen</translation>
    </message>
</context>
<context>
    <name>RatesCommands</name>
    <message>
        <source>Updating rates...</source>
        <translation>Koersen worden bijgewerkt...</translation>
    </message>
    <message>
        <source>Import Rates File</source>
        <translation>Koersbestand importeren</translation>
    </message>
    <message>
        <source>ECB rates files (*.xml *.csv);;All files (*)</source>
        <translation>ECB-koersbestanden (*.xml *.csv);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Rates changed by another Movrant window or the command line</source>
        <translation>Koersen gewijzigd door een ander Movrant-venster of de opdrachtregel</translation>
    </message>
    <message>
        <source>Put back the built-in rates of both rate sets? The rates in force now are replaced.</source>
        <translation>De ingebouwde koersen van beide koerssets terugzetten? De koersen die nu gelden worden vervangen.</translation>
    </message>
    <message>
        <source>The built-in rates were not put back. %1</source>
        <translation>De ingebouwde koersen zijn niet teruggezet. %1</translation>
    </message>
</context>
<context>
    <name>RatesFetcher</name>
    <message>
        <source>The server %1 redirected the download to %2, which is not a secure (https) address.</source>
        <translation>De server %1 stuurde de download door naar %2, en dat is geen beveiligd (https-)adres.</translation>
    </message>
    <message>
        <source>The server %1 answered %2.</source>
        <translation>De server %1 antwoordde %2.</translation>
    </message>
    <message>
        <source>No network connection, or the server %1 cannot be found.</source>
        <translation>Geen netwerkverbinding, of de server %1 is niet te vinden.</translation>
    </message>
    <message>
        <source>The server %1 refused the connection.</source>
        <translation>De server %1 weigerde de verbinding.</translation>
    </message>
    <message>
        <source>The server %1 sent nothing for %2 seconds.</source>
        <translation>De server %1 stuurde %2 seconden lang niets.</translation>
    </message>
    <message>
        <source>The connection to the server %1 timed out.</source>
        <translation>De verbinding met de server %1 is verlopen.</translation>
    </message>
    <message>
        <source>The download from %1 failed: %2.</source>
        <translation>Het downloaden van %1 is mislukt: %2.</translation>
    </message>
    <message>
        <source>The server %1 did not send the whole rates file within %2 seconds.</source>
        <translation>De server %1 heeft het koersbestand niet binnen %2 seconden volledig verzonden.</translation>
    </message>
    <message>
        <source>The address %1 is refused: rates files are downloaded over https only (plain http only from this computer).</source>
        <translation>Het adres %1 wordt geweigerd: koersbestanden worden alleen via https gedownload (via gewoon http alleen vanaf deze computer).</translation>
    </message>
    <message>
        <source>The server %1 redirected the download more than %2 times.</source>
        <translation>De server %1 stuurde de download meer dan %2 keer door.</translation>
    </message>
    <message>
        <source>The server %1 sent the rates file packed (%2), although it was asked for the file as it is.</source>
        <translation>De server %1 stuurde het koersbestand ingepakt (%2), hoewel het onverpakt was gevraagd.</translation>
    </message>
    <message>
        <source>The server %1 sent no complete answer within %2 seconds.</source>
        <translation>De server %1 stuurde binnen %2 seconden geen volledig antwoord.</translation>
    </message>
    <message>
        <source>The server %1 announced an answer of %2 bytes; rates files over %3 MB are refused.</source>
        <translation>De server %1 kondigde een antwoord van %2 bytes aan; koersbestanden groter dan %3 MB worden geweigerd.</translation>
    </message>
    <message>
        <source>The server %1 sent more than %2 MB; rates files over %2 MB are refused.</source>
        <translation>De server %1 stuurde meer dan %2 MB; koersbestanden groter dan %2 MB worden geweigerd.</translation>
    </message>
</context>
<context>
    <name>RatesReader</name>
    <message>
        <source>The rates file is damaged or incomplete (line %1: %2).</source>
        <translation>Het koersbestand is beschadigd of onvolledig (regel %1: %2).</translation>
    </message>
    <message>
        <source>The rates file is damaged: it is not UTF-8 text.</source>
        <translation>Het koersbestand is beschadigd: het is geen UTF-8-tekst.</translation>
    </message>
    <message>
        <source>The file is not a rates file of the European Central Bank: its header names no currencies.</source>
        <translation>Het bestand is geen koersbestand van de Europese Centrale Bank: de kopregel noemt geen valuta&apos;s.</translation>
    </message>
    <message>
        <source>%1 values where the header names %2 currencies</source>
        <translation>%1 waarden waar de kopregel %2 valuta&apos;s noemt</translation>
    </message>
    <message>
        <source>The file is not a rates file of the European Central Bank.</source>
        <translation>Het bestand is geen koersbestand van de Europese Centrale Bank.</translation>
    </message>
    <message>
        <source>a currency without a rate</source>
        <translation>een valuta zonder koers</translation>
    </message>
    <message>
        <source>a Cube that is neither a day nor a rate</source>
        <translation>een Cube die geen dag en geen koers is</translation>
    </message>
    <message>
        <source>The file is not a rates file of the European Central Bank: it holds no exchange rates.</source>
        <translation>Het bestand is geen koersbestand van de Europese Centrale Bank: het bevat geen wisselkoersen.</translation>
    </message>
    <message>
        <source>The rates file is empty.</source>
        <translation>Het koersbestand is leeg.</translation>
    </message>
    <message>
        <source>The rates file is damaged: a day begins inside another one.</source>
        <translation>Het koersbestand is beschadigd: een dag begint binnen een andere.</translation>
    </message>
    <message>
        <source>The rates file is damaged: &quot;%1&quot; is not a date.</source>
        <translation>Het koersbestand is beschadigd: ‘%1’ is geen datum.</translation>
    </message>
    <message>
        <source>The rates are dated %1, which is in the future.</source>
        <translation>De koersen zijn gedateerd %1, en die datum ligt in de toekomst.</translation>
    </message>
    <message>
        <source>The rates file is damaged: a rate stands outside any day.</source>
        <translation>Het koersbestand is beschadigd: een koers staat buiten elke dag.</translation>
    </message>
    <message>
        <source>The rates file is damaged: %1 is quoted twice on %2.</source>
        <translation>Het koersbestand is beschadigd: %1 staat op %2 twee keer genoteerd.</translation>
    </message>
    <message>
        <source>The rates file is damaged: a day ends that never began.</source>
        <translation>Het koersbestand is beschadigd: er eindigt een dag die nooit begonnen is.</translation>
    </message>
    <message>
        <source>The rate of %1 on %2 is not a positive number: &quot;%3&quot;.</source>
        <translation>De koers van %1 op %2 is geen positief getal: ‘%3’.</translation>
    </message>
    <message>
        <source>The file holds no reference day of exchange rates.</source>
        <translation>Het bestand bevat geen referentiedag met wisselkoersen.</translation>
    </message>
    <message>
        <source>The rates of %1 lack %2: %3. No day of the file quotes all eleven currencies.</source>
        <translation>Bij de koersen van %1 ontbreken gegevens van %2: %3. Geen dag in het bestand noemt alle elf valuta&apos;s.</translation>
    </message>
    <message>
        <source>a currency</source>
        <translation>één valuta</translation>
    </message>
    <message>
        <source>some currencies</source>
        <translation>enkele valuta&apos;s</translation>
    </message>
    <message>
        <source>more values than the %1 currencies of the header</source>
        <translation>meer waarden dan de %1 valuta&apos;s van de kopregel</translation>
    </message>
    <message>
        <source>The file is not a rates file of the European Central Bank: its header names more than %1 currencies.</source>
        <translation>Het bestand is geen koersbestand van de Europese Centrale Bank: de kopregel noemt meer dan %1 valuta&apos;s.</translation>
    </message>
    <message>
        <source>The rate of %1 on %2 is %3 characters long; rates files write %4 at most.</source>
        <translation>De koers van %1 op %2 is %3 tekens lang; koersbestanden schrijven er hoogstens %4.</translation>
    </message>
    <message>
        <source>The rate of %1 on %2 groups its digits with a comma (&quot;%3&quot;); rates files never do.</source>
        <translation>De koers van %1 op %2 groepeert zijn cijfers met een komma (‘%3’); koersbestanden doen dat nooit.</translation>
    </message>
    <message>
        <source>The rate of %1 on %2 is &quot;%3&quot;, outside the range of exchange rates (more than %4 and less than %5).</source>
        <translation>De koers van %1 op %2 is ‘%3’, buiten het bereik van wisselkoersen (meer dan %4 en minder dan %5).</translation>
    </message>
    <message>
        <source>The rates file is damaged: it gives rates for %1, before the first reference day of the euro (%2).</source>
        <translation>Het koersbestand is beschadigd: het geeft koersen voor %1, vóór de eerste referentiedag van de euro (%2).</translation>
    </message>
    <message>
        <source>The rates file is damaged: the day %1 comes twice.</source>
        <translation>Het koersbestand is beschadigd: de dag %1 komt twee keer voor.</translation>
    </message>
    <message>
        <source>The file is not a rates file of the European Central Bank (line %1: %2).</source>
        <translation>Het bestand is geen koersbestand van de Europese Centrale Bank (regel %1: %2).</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep</source>
        <translation>elementen die meer dan %1 niveaus diep genest zijn</translation>
    </message>
    <message>
        <source>an element with more than %1 attributes</source>
        <translation>een element met meer dan %1 attributen</translation>
    </message>
    <message>
        <source>a document type declaration</source>
        <translation>een documenttypedeclaratie</translation>
    </message>
    <message>
        <source>a comment longer than %1 KB</source>
        <translation>een commentaar langer dan %1 KB</translation>
    </message>
    <message>
        <source>a processing instruction longer than %1 KB</source>
        <translation>een verwerkingsinstructie langer dan %1 KB</translation>
    </message>
</context>
<context>
    <name>RatesUpdate</name>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>Het bestand %1 kan niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>The file %1 is larger than 8 MB; rates files are much smaller.</source>
        <translation>Het bestand %1 is groter dan 8 MB; koersbestanden zijn veel kleiner.</translation>
    </message>
    <message>
        <source>The rates were not updated. %1</source>
        <translation>De koersen zijn niet bijgewerkt. %1</translation>
    </message>
    <message>
        <source>The rates lack a currency: %1.</source>
        <translation>Bij de koersen ontbreekt een valuta: %1.</translation>
    </message>
    <message>
        <source>The rate of %1 is not a positive number.</source>
        <translation>De koers van %1 is geen positief getal.</translation>
    </message>
    <message>
        <source>The settings file could not be saved.</source>
        <translation>Het instellingenbestand kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>het is een map</translation>
    </message>
    <message>
        <source>The rates per US dollar cannot be worked out: %2 (%1 per euro) divided by %3 (US dollars per euro) is beyond the numbers Movrant can write.</source>
        <translation>De koersen per Amerikaanse dollar kunnen niet worden berekend: %2 (%1 per euro) gedeeld door %3 (Amerikaanse dollars per euro) valt buiten de getallen die Movrant kan schrijven.</translation>
    </message>
    <message>
        <source>%1 not in the file: kept</source>
        <translation>%1 niet in het bestand: behouden</translation>
    </message>
    <message>
        <source>its name is not UTF-8 text, which this program cannot open; rename the file</source>
        <translation>de naam is geen UTF-8-tekst, dus dit programma kan het niet openen; geef het bestand een andere naam</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>het is %1</translation>
    </message>
</context>
<context>
    <name>ResultsExport</name>
    <message>
        <source>Results copied</source>
        <translation>Resultaten gekopieerd</translation>
    </message>
    <message>
        <source>Save Results As</source>
        <translation>Resultaten opslaan als</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>dit is geen gewoon bestand</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Opgeslagen in %1</translation>
    </message>
    <message>
        <source>The results could not be saved to %1: %2</source>
        <translation>De resultaten konden niet worden opgeslagen in %1: %2</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>a directory</source>
        <translation>een map</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>een FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>een apparaat</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>een socket</translation>
    </message>
    <message>
        <source>a symbolic link loop</source>
        <translation>een lus van symbolische koppelingen</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>onleesbaar</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>geen bestand</translation>
    </message>
    <message>
        <source>Settings can&apos;t be read: %1 is %2</source>
        <translation>Instellingen kunnen niet worden gelezen: %1 is %2</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: %1 is %2</source>
        <translation>Instellingen kunnen niet worden opgeslagen: %1 is %2</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: %1 is locked by another program</source>
        <translation>Instellingen kunnen niet worden opgeslagen: %1 is vergrendeld door een ander programma</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: folder %1 is not writable</source>
        <translation>Instellingen kunnen niet worden opgeslagen: map %1 is niet beschrijfbaar</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: disk full at %1</source>
        <translation>Instellingen kunnen niet worden opgeslagen: schijf vol bij %1</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: writing %1 failed</source>
        <translation>Instellingen kunnen niet worden opgeslagen: schrijven naar %1 mislukt</translation>
    </message>
    <message>
        <source>Damaged settings file copied to %1</source>
        <translation>Beschadigd instellingenbestand gekopieerd naar %1</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Product</source>
        <translation>Productnaam</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
</context>
<context>
    <name>movrant::PastDayLookup</name>
    <message>
        <source>The rates of past days come from the ECB&apos;s history of rates, which could not be downloaded and is not kept on this computer. %1</source>
        <translation>De koersen van vroegere dagen komen uit de koershistorie van de ECB, die niet kon worden gedownload en niet op deze computer staat. %1</translation>
    </message>
</context>
</TS>
