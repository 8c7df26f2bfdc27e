<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About MyApp</source>
        <translation>Informazioni su MyApp</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Application Title</source>
        <translation>Titolo dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Best Euro Tool</source>
        <translation>Miglior strumento euro</translation>
    </message>
    <message>
        <source>All 24 currencies in one click: ready for the euro!</source>
        <translation>Tutte le 24 valute in un clic: pronti per l&apos;euro!</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>Version %1.%2</source>
        <translation>Versione %1.%2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the amount &quot;%1&quot; is not a number: decimals take a &quot;.&quot; (%2); a &quot;,&quot; only separates groups of three digits</source>
        <translation>l’importo «%1» non è un numero: i decimali seguono un «.» (%2); una «,» separa solo i gruppi di tre cifre</translation>
    </message>
    <message>
        <source>the amount &quot;%1&quot; is not a number</source>
        <translation>l’importo «%1» non è un numero</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Mostra questo aiuto.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s title and version.</source>
        <translation>Mostra il titolo e la versione del programma.</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>IMPORTO</translation>
    </message>
    <message>
        <source>Results with 0, 1 or 2 decimals (default: the stored choice).</source>
        <translation>Risultati con 0, 1 o 2 decimali (predefinito: la scelta salvata).</translation>
    </message>
    <message>
        <source>Converts through the euro or the US dollar rates (default: the stored base).</source>
        <translation>Converte tramite i cambi dell’euro o del dollaro USA (predefinito: la base salvata).</translation>
    </message>
    <message>
        <source>Writes the results as CSV (code,name,shown,value), as Save Results As does.</source>
        <translation>Scrive i risultati in CSV (code,name,shown,value), come «Salva i risultati con nome».</translation>
    </message>
    <message>
        <source>Downloads the ECB&apos;s reference rates of the latest working day and stores them as the rates of both bases, as Update Rates from the ECB does.</source>
        <translation>Scarica i cambi di riferimento della BCE dell’ultimo giorno lavorativo e li salva come cambi di entrambe le basi, come «Aggiorna i cambi dalla BCE».</translation>
    </message>
    <message>
        <source>Stores the rates of an ECB rates file (.xml or .csv), as Import Rates File does.</source>
        <translation>Salva i cambi di un file dei cambi della BCE (.xml o .csv), come «Importa file dei cambi».</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODICE</translation>
    </message>
    <message>
        <source>The currency converted from, with --convert.</source>
        <translation>La valuta di partenza, con --convert.</translation>
    </message>
    <message>
        <source>[CODE]</source>
        <translation>[CODICE]</translation>
    </message>
    <message>
        <source>%1 and %2 cannot go together</source>
        <translation>%1 e %2 non vanno insieme</translation>
    </message>
    <message>
        <source>--base takes eur or usd, not &quot;%1&quot;</source>
        <translation>--base accetta eur o usd, non «%1»</translation>
    </message>
    <message>
        <source>--convert needs an amount and a currency: --convert AMOUNT CODE</source>
        <translation>--convert richiede un importo e una valuta: --convert IMPORTO CODICE</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argomento inatteso «%1»</translation>
    </message>
    <message>
        <source>--decimals takes 0, 1 or 2, not &quot;%1&quot;</source>
        <translation>--decimals accetta 0, 1 o 2, non «%1»</translation>
    </message>
    <message>
        <source>--%1 goes with --convert</source>
        <translation>--%1 va con --convert</translation>
    </message>
    <message>
        <source>--base goes with --convert or --rates</source>
        <translation>--base va con --convert o --rates</translation>
    </message>
    <message>
        <source>Check the rate of %1</source>
        <translation>Verifica il tasso: %1</translation>
    </message>
    <message>
        <source>Try &quot;movrant --help&quot; for more information.</source>
        <translation>«movrant --help» fornisce ulteriori informazioni.</translation>
    </message>
    <message>
        <source>Converts an amount between the currencies Movrant knows (the euro, the currencies it replaced and the ECB&apos;s reference currencies) at the rates the converter window uses.
Without arguments, movrant opens the converter window.</source>
        <translation>Converte un importo tra le valute che Movrant conosce (l’euro, le valute che ha sostituito e le valute di riferimento della BCE) ai tassi della finestra del convertitore.
Senza argomenti, movrant apre la finestra del convertitore.</translation>
    </message>
    <message>
        <source>Converts AMOUNT of the currency CODE (an ISO code such as BGN, or a name such as &quot;German Mark&quot;) into the currencies the converter window shows, in its order.</source>
        <translation>Converte IMPORTO della valuta CODICE (un codice ISO come BGN, o un nome come «Marco tedesco») nelle valute mostrate dalla finestra del convertitore, nel suo ordine.</translation>
    </message>
    <message>
        <source>Only these currencies, in this order: ISO codes or names separated by commas. With a single one and without --csv, its result alone is printed, as a plain number.</source>
        <translation>Solo queste valute, in quest’ordine: codici ISO o nomi separati da virgole. Con una sola e senza --csv, viene scritto solo il suo risultato, come numero semplice.</translation>
    </message>
    <message>
        <source>CODE[,CODE...]</source>
        <translation>CODICE[,CODICE...]</translation>
    </message>
    <message>
        <source>Every currency Movrant knows, in the order of --currencies.</source>
        <translation>Tutte le valute che Movrant conosce, nell’ordine di --currencies.</translation>
    </message>
    <message>
        <source>Shows the rates in force of the currencies the converter window shows (or those of --to or --all) and where they come from.</source>
        <translation>Mostra i cambi in vigore delle valute mostrate dalla finestra del convertitore (o di quelle di --to o --all) e la loro provenienza.</translation>
    </message>
    <message>
        <source>Lists every currency Movrant knows: its code, name and kind, the irrevocable rate and its day for a currency the euro replaced, and whether a rate is known.</source>
        <translation>Elenca tutte le valute che Movrant conosce: codice, nome e tipo, per una valuta sostituita dall’euro il tasso irrevocabile e il suo giorno, e se un tasso è noto.</translation>
    </message>
    <message>
        <source>--to and --all cannot go together</source>
        <translation>--to e --all non vanno insieme</translation>
    </message>
    <message>
        <source>unknown currency &quot;%1&quot; in --to: give ISO codes or names separated by commas (movrant --currencies lists them)</source>
        <translation>valuta sconosciuta «%1» in --to: indicare codici ISO o nomi separati da virgole (movrant --currencies li elenca)</translation>
    </message>
    <message>
        <source>--%1 goes with --convert or --rates</source>
        <translation>--%1 va con --convert o --rates</translation>
    </message>
    <message>
        <source>nothing to do: give --convert AMOUNT CODE, --rates, --currencies, --update-rates or --rates-file FILE</source>
        <translation>niente da fare: indicare --convert IMPORTO CODICE, --rates, --currencies, --update-rates o --rates-file FILE</translation>
    </message>
    <message>
        <source>unknown currency &quot;%1&quot;: give an ISO code or a currency&apos;s name (movrant --currencies lists them)</source>
        <translation>valuta sconosciuta «%1»: indicare un codice ISO o il nome di una valuta (movrant --currencies le elenca)</translation>
    </message>
    <message>
        <source>none of these currencies has a rate yet</source>
        <translation>nessuna di queste valute ha ancora un tasso</translation>
    </message>
    <message>
        <source>euro</source>
        <translation>euro</translation>
    </message>
    <message>
        <source>replaced</source>
        <translation>sostituita</translation>
    </message>
    <message>
        <source>%1 per euro since %2</source>
        <translation>%1 per euro dal %2</translation>
    </message>
    <message>
        <source>ECB reference</source>
        <translation>riferimento BCE</translation>
    </message>
    <message>
        <source>rate known</source>
        <translation>tasso noto</translation>
    </message>
    <message>
        <source>no rate yet</source>
        <translation>ancora nessun tasso</translation>
    </message>
    <message>
        <source>no rate</source>
        <translation>nessun tasso</translation>
    </message>
    <message>
        <source>%1 has no rate yet: update the rates (movrant --update-rates, or --rates-file FILE)</source>
        <translation>%1 non ha ancora un tasso: aggiornare i tassi (movrant --update-rates, o --rates-file FILE)</translation>
    </message>
    <message>
        <source>With --convert or --rates: the ECB&apos;s rates of that day (from 1999-01-04 to today; a day without rates takes the working day before), for this run only. The ECB&apos;s history of rates is downloaded once and kept in the cache folder.</source>
        <translation>Con --convert o --rates: i tassi della BCE di quel giorno (dal 1999-01-04 a oggi; un giorno senza tassi prende il giorno lavorativo precedente), solo per questa esecuzione. Lo storico dei tassi della BCE viene scaricato una volta e conservato nella cartella della cache.</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-GG</translation>
    </message>
    <message>
        <source>--date goes with --convert or --rates</source>
        <translation>--date va con --convert o --rates</translation>
    </message>
    <message>
        <source>--date takes a day from %1 to today (%2) as YYYY-MM-DD, not &quot;%3&quot;</source>
        <translation>--date accetta un giorno dal %1 a oggi (%2) nella forma AAAA-MM-GG, non «%3»</translation>
    </message>
    <message>
        <source>%1 had no rate on %2: the ECB did not quote it that day</source>
        <translation>%1 non aveva un tasso il %2: quel giorno la BCE non la quotava</translation>
    </message>
    <message>
        <source>The network part of movrant cannot be loaded: %1</source>
        <translation>Non è possibile caricare la parte di rete di movrant: %1</translation>
    </message>
</context>
<context>
    <name>ConverterMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>S&amp;trumenti</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>Modalità &amp;modifica</translation>
    </message>
    <message>
        <source>&amp;Normal Mode</source>
        <translation>Modalità &amp;normale</translation>
    </message>
    <message>
        <source>&amp;Integers Only</source>
        <translation>Solo &amp;interi</translation>
    </message>
    <message>
        <source>&amp;1 Decimal</source>
        <translation>&amp;1 decimale</translation>
    </message>
    <message>
        <source>&amp;2 Decimals</source>
        <translation>&amp;2 decimali</translation>
    </message>
    <message>
        <source>Switch to &amp;US Dollar Base</source>
        <translation>Passa alla base &amp;dollaro USA</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;Movrant Help...</source>
        <translation>Guida di &amp;Movrant...</translation>
    </message>
    <message>
        <source>&amp;About Movrant...</source>
        <translation>&amp;Informazioni su Movrant...</translation>
    </message>
    <message>
        <source>&amp;Cancel Edit Mode</source>
        <translation>&amp;Annulla modifica</translation>
    </message>
    <message>
        <source>&amp;Copy Results</source>
        <translation>&amp;Copia i risultati</translation>
    </message>
    <message>
        <source>&amp;Save Results As...</source>
        <translation>&amp;Salva i risultati con nome...</translation>
    </message>
    <message>
        <source>&amp;Import Rates File...</source>
        <translation>&amp;Importa file dei cambi...</translation>
    </message>
    <message>
        <source>&amp;Update Rates from the ECB</source>
        <translation>Aggiorna i cambi dalla &amp;BCE</translation>
    </message>
    <message>
        <source>Reset to &amp;Built-in Rates</source>
        <translation>&amp;Ripristina i tassi predefiniti</translation>
    </message>
    <message>
        <source>Rates of a &amp;Past Day...</source>
        <translation>Cambi di un giorno &amp;passato...</translation>
    </message>
    <message>
        <source>Back to &amp;Current Rates</source>
        <translation>Torna ai cambi a&amp;ttuali</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>Anima&amp;zioni</translation>
    </message>
    <message>
        <source>Choose &amp;Currencies...</source>
        <translation>S&amp;cegli le valute...</translation>
    </message>
</context>
<context>
    <name>ConverterWindow</name>
    <message>
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>Make a conversion and then While the cursor is inside a text box Press and Hold {F9}</source>
        <translation>Esegui una conversione, poi, con il cursore in una casella di testo, tieni premuto {F9}</translation>
    </message>
    <message>
        <source>Please enter amount here &gt;&gt;&gt;&gt;</source>
        <translation>Inserisci l&apos;importo qui &gt;&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Check the rate of %1</source>
        <translation>Verifica il tasso: %1</translation>
    </message>
    <message>
        <source>Sorry, Can&apos;t Exit while in Edit Mode</source>
        <translation>Spiacenti, impossibile uscire in modalità modifica</translation>
    </message>
    <message>
        <source>Too long: %1 characters at most</source>
        <translation>Troppo lungo: max %1 caratteri</translation>
    </message>
    <message>
        <source>Edit the rates, then Tools &gt; Normal Mode (Ctrl+N) checks and keeps them; Esc discards the changes</source>
        <translation>Modifica i tassi, poi Strumenti &gt; Modalità normale (Ctrl+N) li controlla e li conserva; Esc annulla le modifiche</translation>
    </message>
    <message>
        <source>Another Movrant window or the command line changed the stored rates while you edited them: only the rates you changed are stored, the others are taken from the store.</source>
        <translation>Un’altra finestra di Movrant o la riga di comando ha cambiato i tassi salvati mentre li modificavi: vengono salvati solo i tassi che hai cambiato; gli altri vengono ripresi dalle impostazioni salvate.</translation>
    </message>
</context>
<context>
    <name>Currency</name>
    <message>
        <source>Austrian Schilling</source>
        <translation>Scellino austriaco</translation>
    </message>
    <message>
        <source>Belgian Franc</source>
        <translation>Franco belga</translation>
    </message>
    <message>
        <source>Brazilian Real</source>
        <translation>Real brasiliano</translation>
    </message>
    <message>
        <source>Canadian Dollar</source>
        <translation>Dollaro canadese</translation>
    </message>
    <message>
        <source>China Renminbi</source>
        <translation>Renminbi cinese</translation>
    </message>
    <message>
        <source>Danish Krone</source>
        <translation>Corona danese</translation>
    </message>
    <message>
        <source>Dutch Guilder</source>
        <translation>Fiorino olandese</translation>
    </message>
    <message>
        <source>Finnish Markka</source>
        <translation>Marco finlandese</translation>
    </message>
    <message>
        <source>French Franc</source>
        <translation>Franco francese</translation>
    </message>
    <message>
        <source>German Mark</source>
        <translation>Marco tedesco</translation>
    </message>
    <message>
        <source>Greek Drachma</source>
        <translation>Dracma greca</translation>
    </message>
    <message>
        <source>Iceland Krona</source>
        <translation>Corona islandese</translation>
    </message>
    <message>
        <source>Irish Punt</source>
        <translation>Sterlina irlandese</translation>
    </message>
    <message>
        <source>Italian Lira</source>
        <translation>Lira italiana</translation>
    </message>
    <message>
        <source>Luxembrg. Franc</source>
        <translation>Franco lussemburghese</translation>
    </message>
    <message>
        <source>Norwegian Krone</source>
        <translation>Corona norvegese</translation>
    </message>
    <message>
        <source>Port.Escudo</source>
        <translation>Escudo portoghese</translation>
    </message>
    <message>
        <source>Spanish Peseta</source>
        <translation>Peseta spagnola</translation>
    </message>
    <message>
        <source>Swedish Krona</source>
        <translation>Corona svedese</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <translation>Franco svizzero</translation>
    </message>
    <message>
        <source>British Pound</source>
        <translation>Sterlina britannica</translation>
    </message>
    <message>
        <source>Japanese Yen</source>
        <translation>Yen giapponese</translation>
    </message>
    <message>
        <source>US Dollar</source>
        <translation>Dollaro USA</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>Austrian Schilling</source>
        <comment>caption</comment>
        <translation>Scellino austriaco</translation>
    </message>
    <message>
        <source>Belgian Franc</source>
        <comment>caption</comment>
        <translation>Franco belga</translation>
    </message>
    <message>
        <source>Brazilian Real</source>
        <comment>caption</comment>
        <translation>Real brasiliano</translation>
    </message>
    <message>
        <source>Canadian Dollar</source>
        <comment>caption</comment>
        <translation>Dollaro canadese</translation>
    </message>
    <message>
        <source>China Renminbi</source>
        <comment>caption</comment>
        <translation>Renminbi cinese</translation>
    </message>
    <message>
        <source>Danish Krone</source>
        <comment>caption</comment>
        <translation>Corona danese</translation>
    </message>
    <message>
        <source>Dutch Guilder</source>
        <comment>caption</comment>
        <translation>Fiorino olandese</translation>
    </message>
    <message>
        <source>Finnish Markka</source>
        <comment>caption</comment>
        <translation>Marco finlandese</translation>
    </message>
    <message>
        <source>French Franc</source>
        <comment>caption</comment>
        <translation>Franco francese</translation>
    </message>
    <message>
        <source>German Mark</source>
        <comment>caption</comment>
        <translation>Marco tedesco</translation>
    </message>
    <message>
        <source>Greek Drachma</source>
        <comment>caption</comment>
        <translation>Dracma greca</translation>
    </message>
    <message>
        <source>Iceland Krona</source>
        <comment>caption</comment>
        <translation>Corona islandese</translation>
    </message>
    <message>
        <source>Irish Punt</source>
        <comment>caption</comment>
        <translation>Sterlina irlandese</translation>
    </message>
    <message>
        <source>Italian Lira</source>
        <comment>caption</comment>
        <translation>Lira italiana</translation>
    </message>
    <message>
        <source>Luxembrg. Franc</source>
        <comment>caption</comment>
        <translation>Franco lussemb.</translation>
    </message>
    <message>
        <source>Norwegian Krone</source>
        <comment>caption</comment>
        <translation>Corona norvegese</translation>
    </message>
    <message>
        <source>Port.Escudo</source>
        <comment>caption</comment>
        <translation>Escudo portoghese</translation>
    </message>
    <message>
        <source>Spanish Peseta</source>
        <comment>caption</comment>
        <translation>Peseta spagnola</translation>
    </message>
    <message>
        <source>Swedish Krona</source>
        <comment>caption</comment>
        <translation>Corona svedese</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <comment>caption</comment>
        <translation>Franco svizzero</translation>
    </message>
    <message>
        <source>British Pound</source>
        <comment>caption</comment>
        <translation>Sterlina britannica</translation>
    </message>
    <message>
        <source>Japanese Yen</source>
        <comment>caption</comment>
        <translation>Yen giapponese</translation>
    </message>
    <message>
        <source>US Dollar</source>
        <comment>caption</comment>
        <translation>Dollaro USA</translation>
    </message>
    <message>
        <source>Slovenian Tolar</source>
        <translation>Tallero sloveno</translation>
    </message>
    <message>
        <source>Cyprus Pound</source>
        <translation>Lira sterlina cipriota</translation>
    </message>
    <message>
        <source>Maltese Lira</source>
        <translation>Lira maltese</translation>
    </message>
    <message>
        <source>Slovak Koruna</source>
        <translation>Corona slovacca</translation>
    </message>
    <message>
        <source>Estonian Kroon</source>
        <translation>Corona estone</translation>
    </message>
    <message>
        <source>Latvian Lats</source>
        <translation>Lats lettone</translation>
    </message>
    <message>
        <source>Lithuanian Litas</source>
        <translation>Litas lituano</translation>
    </message>
    <message>
        <source>Croatian Kuna</source>
        <translation>Kuna croata</translation>
    </message>
    <message>
        <source>Bulgarian Lev</source>
        <translation>Lev bulgaro</translation>
    </message>
    <message>
        <source>Czech Koruna</source>
        <translation>Corona ceca</translation>
    </message>
    <message>
        <source>Hungarian Forint</source>
        <translation>Fiorino ungherese</translation>
    </message>
    <message>
        <source>Polish Zloty</source>
        <translation>Zloty polacco</translation>
    </message>
    <message>
        <source>Romanian Leu</source>
        <translation>Leu rumeno</translation>
    </message>
    <message>
        <source>Turkish Lira</source>
        <translation>Lira turca</translation>
    </message>
    <message>
        <source>Australian Dollar</source>
        <translation>Dollaro australiano</translation>
    </message>
    <message>
        <source>Hong Kong Dollar</source>
        <translation>Dollaro di Hong Kong</translation>
    </message>
    <message>
        <source>Indonesian Rupiah</source>
        <translation>Rupia indonesiana</translation>
    </message>
    <message>
        <source>Israeli Shekel</source>
        <translation>Shekel israeliano</translation>
    </message>
    <message>
        <source>Indian Rupee</source>
        <translation>Rupia indiana</translation>
    </message>
    <message>
        <source>South Korean Won</source>
        <translation>Won sudcoreano</translation>
    </message>
    <message>
        <source>Mexican Peso</source>
        <translation>Peso messicano</translation>
    </message>
    <message>
        <source>Malaysian Ringgit</source>
        <translation>Ringgit malese</translation>
    </message>
    <message>
        <source>New Zealand Dollar</source>
        <translation>Dollaro neozelandese</translation>
    </message>
    <message>
        <source>Philippine Peso</source>
        <translation>Peso filippino</translation>
    </message>
    <message>
        <source>Singapore Dollar</source>
        <translation>Dollaro di Singapore</translation>
    </message>
    <message>
        <source>Thai Baht</source>
        <translation>Baht thailandese</translation>
    </message>
    <message>
        <source>South African Rand</source>
        <translation>Rand sudafricano</translation>
    </message>
    <message>
        <source>Slovenian Tolar</source>
        <comment>caption</comment>
        <translation>Tallero sloveno</translation>
    </message>
    <message>
        <source>Cyprus Pound</source>
        <comment>caption</comment>
        <translation>Lira cipriota</translation>
    </message>
    <message>
        <source>Maltese Lira</source>
        <comment>caption</comment>
        <translation>Lira maltese</translation>
    </message>
    <message>
        <source>Slovak Koruna</source>
        <comment>caption</comment>
        <translation>Corona slovacca</translation>
    </message>
    <message>
        <source>Estonian Kroon</source>
        <comment>caption</comment>
        <translation>Corona estone</translation>
    </message>
    <message>
        <source>Latvian Lats</source>
        <comment>caption</comment>
        <translation>Lats lettone</translation>
    </message>
    <message>
        <source>Lithuanian Litas</source>
        <comment>caption</comment>
        <translation>Litas lituano</translation>
    </message>
    <message>
        <source>Croatian Kuna</source>
        <comment>caption</comment>
        <translation>Kuna croata</translation>
    </message>
    <message>
        <source>Bulgarian Lev</source>
        <comment>caption</comment>
        <translation>Lev bulgaro</translation>
    </message>
    <message>
        <source>Czech Koruna</source>
        <comment>caption</comment>
        <translation>Corona ceca</translation>
    </message>
    <message>
        <source>Hungarian Forint</source>
        <comment>caption</comment>
        <translation>Fiorino ungherese</translation>
    </message>
    <message>
        <source>Polish Zloty</source>
        <comment>caption</comment>
        <translation>Zloty polacco</translation>
    </message>
    <message>
        <source>Romanian Leu</source>
        <comment>caption</comment>
        <translation>Leu rumeno</translation>
    </message>
    <message>
        <source>Turkish Lira</source>
        <comment>caption</comment>
        <translation>Lira turca</translation>
    </message>
    <message>
        <source>Australian Dollar</source>
        <comment>caption</comment>
        <translation>Dollaro australiano</translation>
    </message>
    <message>
        <source>Hong Kong Dollar</source>
        <comment>caption</comment>
        <translation>Dollaro HK</translation>
    </message>
    <message>
        <source>Indonesian Rupiah</source>
        <comment>caption</comment>
        <translation>Rupia indonesiana</translation>
    </message>
    <message>
        <source>Israeli Shekel</source>
        <comment>caption</comment>
        <translation>Shekel israeliano</translation>
    </message>
    <message>
        <source>Indian Rupee</source>
        <comment>caption</comment>
        <translation>Rupia indiana</translation>
    </message>
    <message>
        <source>South Korean Won</source>
        <comment>caption</comment>
        <translation>Won sudcoreano</translation>
    </message>
    <message>
        <source>Mexican Peso</source>
        <comment>caption</comment>
        <translation>Peso messicano</translation>
    </message>
    <message>
        <source>Malaysian Ringgit</source>
        <comment>caption</comment>
        <translation>Ringgit malese</translation>
    </message>
    <message>
        <source>New Zealand Dollar</source>
        <comment>caption</comment>
        <translation>Dollaro neozel.</translation>
    </message>
    <message>
        <source>Philippine Peso</source>
        <comment>caption</comment>
        <translation>Peso filippino</translation>
    </message>
    <message>
        <source>Singapore Dollar</source>
        <comment>caption</comment>
        <translation>Dollaro Singapore</translation>
    </message>
    <message>
        <source>Thai Baht</source>
        <comment>caption</comment>
        <translation>Baht thailandese</translation>
    </message>
    <message>
        <source>South African Rand</source>
        <comment>caption</comment>
        <translation>Rand sudafricano</translation>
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
        <translation>Scegli le valute</translation>
    </message>
    <message>
        <source>Code or name</source>
        <translation>Codice o nome</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtro:</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>&amp;Shown, in this order:</source>
        <translation>&amp;Mostrate, in quest&apos;ordine:</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Sp&amp;osta su</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Spos&amp;ta giù</translation>
    </message>
    <message>
        <source>The euro</source>
        <translation>L&apos;euro</translation>
    </message>
    <message>
        <source>Replaced by the euro</source>
        <translation>Sostituite dall&apos;euro</translation>
    </message>
    <message>
        <source>ECB reference currencies</source>
        <translation>Valute di riferimento della BCE</translation>
    </message>
</context>
<context>
    <name>CurrencyGrid</name>
    <message>
        <source>%1 result</source>
        <translation>%1, risultato</translation>
    </message>
    <message>
        <source>%1 rate per euro</source>
        <translation>%1, tasso per un euro</translation>
    </message>
    <message>
        <source>%1 rate per US dollar</source>
        <translation>%1, tasso per un dollaro USA</translation>
    </message>
    <message>
        <source>No rate yet: Tools &gt; Update Rates from the ECB</source>
        <translation>Nessun cambio per ora: Strumenti &gt; Aggiorna i cambi dalla BCE</translation>
    </message>
</context>
<context>
    <name>HelpCommand</name>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>Impossibile visualizzare il sommario della guida. A questo programma non è associata alcuna guida.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Movrant Help</source>
        <translation>Guida di Movrant</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Impossibile aprire il file della guida %1.</translation>
    </message>
</context>
<context>
    <name>HistoryReader</name>
    <message>
        <source>The rates history is damaged: %1.</source>
        <translation>Lo storico dei tassi è danneggiato: %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a day</source>
        <translation>«%1» non è un giorno</translation>
    </message>
    <message>
        <source>it gives rates for %1, outside %2 to today</source>
        <translation>fornisce tassi per il %1, fuori dal periodo dal %2 a oggi</translation>
    </message>
    <message>
        <source>the day %1 comes twice</source>
        <translation>il giorno %1 compare due volte</translation>
    </message>
    <message>
        <source>a rate stands outside any day</source>
        <translation>un tasso si trova fuori da ogni giorno</translation>
    </message>
    <message>
        <source>%1 is quoted twice on %2</source>
        <translation>%1 è quotata due volte il %2</translation>
    </message>
    <message>
        <source>the rate of %1 on %2 is not an exchange rate: &quot;%3&quot;</source>
        <translation>il tasso di %1 del %2 non è un tasso di cambio: «%3»</translation>
    </message>
    <message>
        <source>a day ends that never began</source>
        <translation>un giorno finisce senza essere mai iniziato</translation>
    </message>
    <message>
        <source>The rates history holds no working day.</source>
        <translation>Lo storico dei tassi non contiene alcun giorno lavorativo.</translation>
    </message>
    <message>
        <source>The history&apos;s zip archive cannot be read: %1.</source>
        <translation>L&apos;archivio zip dello storico non può essere letto: %1.</translation>
    </message>
    <message>
        <source>its file is larger than %1 MB unpacked</source>
        <translation>il suo file supera %1 MB una volta decompresso</translation>
    </message>
    <message>
        <source>its packed data are damaged or cut short</source>
        <translation>i suoi dati compressi sono danneggiati o troncati</translation>
    </message>
    <message>
        <source>it is cut short or not a zip archive</source>
        <translation>è troncato o non è un archivio zip</translation>
    </message>
    <message>
        <source>its file is encrypted or packed in a way other than deflate</source>
        <translation>il suo file è cifrato o compresso in modo diverso da deflate</translation>
    </message>
    <message>
        <source>its file does not match its checksum</source>
        <translation>il suo file non corrisponde alla sua somma di controllo</translation>
    </message>
</context>
<context>
    <name>InspectionAids</name>
    <message>
        <source>One US Dollar = %1 %2</source>
        <translation>Un dollaro USA = %1 %2</translation>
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
        <translation>Cambi di un giorno passato</translation>
    </message>
    <message>
        <source>The ECB&apos;s reference rates of the day chosen come into force. A day without rates (a weekend, a holiday) takes the working day before; the status line names the day used.</source>
        <translation>Entrano in vigore i tassi di riferimento BCE del giorno scelto. Un giorno senza tassi (un fine settimana, un festivo) prende il giorno lavorativo precedente; la riga di stato indica il giorno usato.</translation>
    </message>
    <message>
        <source>Looking up the ECB&apos;s rates of %1...</source>
        <translation>Ricerca dei tassi BCE del %1...</translation>
    </message>
</context>
<context>
    <name>PastDayRates</name>
    <message>
        <source>ECB reference rates of %1 (a past day)</source>
        <translation>Tassi di riferimento BCE del %1 (un giorno passato)</translation>
    </message>
    <message>
        <source>The ECB&apos;s history has no rates on or before %1: it begins on %2.</source>
        <translation>Lo storico della BCE non ha tassi il %1 o prima: inizia il %2.</translation>
    </message>
    <message>
        <source>The ECB&apos;s rates of %1 cannot be used: %2 has no valid rate.</source>
        <translation>I tassi della BCE del %1 non si possono usare: %2 non ha un tasso valido.</translation>
    </message>
</context>
<context>
    <name>RateEditSession</name>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1: più di %2 caratteri</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1: non è un numero</translation>
    </message>
    <message>
        <source>%1 has a decimal comma: use &apos;.&apos; for decimals, &apos;,&apos; only between groups of three digits</source>
        <translation>%1: virgola decimale – usare «.» per i decimali, «,» solo tra gruppi di tre cifre</translation>
    </message>
    <message>
        <source>%1 is not finite</source>
        <translation>%1: non è finito</translation>
    </message>
    <message>
        <source>%1: %2 is not a positive rate</source>
        <translation>%1: %2 non è un tasso positivo</translation>
    </message>
    <message>
        <source>%1 is not a positive rate</source>
        <translation>%1 non è un tasso positivo</translation>
    </message>
    <message>
        <source>Please enter a number</source>
        <translation>Inserisci un numero</translation>
    </message>
</context>
<context>
    <name>RateSource</name>
    <message>
        <source>ECB reference rates of %1</source>
        <translation>Tassi di riferimento BCE del %1</translation>
    </message>
    <message>
        <source>(%1 days old: Tools &gt; Update Rates)</source>
        <translation>(vecchi di %1 giorni: Strumenti &gt; Aggiorna i tassi)</translation>
    </message>
    <message>
        <source>Rates edited by hand on %1</source>
        <translation>Tassi modificati a mano il %1</translation>
    </message>
    <message>
        <source>Built-in rates</source>
        <translation>Tassi predefiniti</translation>
    </message>
</context>
<context>
    <name>RatesCommands</name>
    <message>
        <source>Updating rates...</source>
        <translation>Aggiornamento dei cambi...</translation>
    </message>
    <message>
        <source>Import Rates File</source>
        <translation>Importa file dei cambi</translation>
    </message>
    <message>
        <source>ECB rates files (*.xml *.csv);;All files (*)</source>
        <translation>File dei cambi BCE (*.xml *.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Rates changed by another Movrant window or the command line</source>
        <translation>Tassi cambiati da un’altra finestra di Movrant o dalla riga di comando</translation>
    </message>
    <message>
        <source>Put back the built-in rates of both rate sets? The rates in force now are replaced.</source>
        <translation>Ripristinare i tassi predefiniti di entrambi i gruppi di tassi? I tassi ora in vigore vengono sostituiti.</translation>
    </message>
    <message>
        <source>The built-in rates were not put back. %1</source>
        <translation>I tassi predefiniti non sono stati ripristinati. %1</translation>
    </message>
</context>
<context>
    <name>RatesFetcher</name>
    <message>
        <source>The server %1 redirected the download to %2, which is not a secure (https) address.</source>
        <translation>Il server %1 ha reindirizzato lo scaricamento a %2, che non è un indirizzo sicuro (https).</translation>
    </message>
    <message>
        <source>The server %1 answered %2.</source>
        <translation>Il server %1 ha risposto %2.</translation>
    </message>
    <message>
        <source>No network connection, or the server %1 cannot be found.</source>
        <translation>Nessuna connessione di rete, oppure il server %1 non è stato trovato.</translation>
    </message>
    <message>
        <source>The server %1 refused the connection.</source>
        <translation>Il server %1 ha rifiutato la connessione.</translation>
    </message>
    <message>
        <source>The server %1 sent nothing for %2 seconds.</source>
        <translation>Il server %1 non ha inviato nulla per %2 secondi.</translation>
    </message>
    <message>
        <source>The connection to the server %1 timed out.</source>
        <translation>La connessione al server %1 è scaduta.</translation>
    </message>
    <message>
        <source>The download from %1 failed: %2.</source>
        <translation>Lo scaricamento da %1 non è riuscito: %2.</translation>
    </message>
    <message>
        <source>The server %1 did not send the whole rates file within %2 seconds.</source>
        <translation>Il server %1 non ha inviato l’intero file dei cambi entro %2 secondi.</translation>
    </message>
    <message>
        <source>The address %1 is refused: rates files are downloaded over https only (plain http only from this computer).</source>
        <translation>L&apos;indirizzo %1 è rifiutato: i file dei tassi si scaricano solo via https (via http semplice solo da questo computer).</translation>
    </message>
    <message>
        <source>The server %1 redirected the download more than %2 times.</source>
        <translation>Il server %1 ha reindirizzato lo scaricamento più di %2 volte.</translation>
    </message>
    <message>
        <source>The server %1 sent the rates file packed (%2), although it was asked for the file as it is.</source>
        <translation>Il server %1 ha inviato il file dei tassi compresso (%2), benché fosse stato chiesto così com&apos;è.</translation>
    </message>
    <message>
        <source>The server %1 sent no complete answer within %2 seconds.</source>
        <translation>Il server %1 non ha inviato una risposta completa entro %2 secondi.</translation>
    </message>
    <message>
        <source>The server %1 announced an answer of %2 bytes; rates files over %3 MB are refused.</source>
        <translation>Il server %1 ha annunciato una risposta di %2 byte; i file dei tassi oltre %3 MB vengono rifiutati.</translation>
    </message>
    <message>
        <source>The server %1 sent more than %2 MB; rates files over %2 MB are refused.</source>
        <translation>Il server %1 ha inviato più di %2 MB; i file dei tassi oltre %2 MB vengono rifiutati.</translation>
    </message>
</context>
<context>
    <name>RatesReader</name>
    <message>
        <source>The rates file is damaged or incomplete (line %1: %2).</source>
        <translation>Il file dei tassi è danneggiato o incompleto (riga %1: %2).</translation>
    </message>
    <message>
        <source>The rates file is damaged: it is not UTF-8 text.</source>
        <translation>Il file dei tassi è danneggiato: non è testo UTF-8.</translation>
    </message>
    <message>
        <source>The file is not a rates file of the European Central Bank: its header names no currencies.</source>
        <translation>Il file non è un file dei tassi della Banca centrale europea: la sua intestazione non indica valute.</translation>
    </message>
    <message>
        <source>%1 values where the header names %2 currencies</source>
        <translation>%1 valori dove l&apos;intestazione indica %2 valute</translation>
    </message>
    <message>
        <source>The file is not a rates file of the European Central Bank.</source>
        <translation>Il file non è un file dei tassi della Banca centrale europea.</translation>
    </message>
    <message>
        <source>a currency without a rate</source>
        <translation>una valuta senza tasso</translation>
    </message>
    <message>
        <source>a Cube that is neither a day nor a rate</source>
        <translation>un Cube che non è né un giorno né un tasso</translation>
    </message>
    <message>
        <source>The file is not a rates file of the European Central Bank: it holds no exchange rates.</source>
        <translation>Il file non è un file dei tassi della Banca centrale europea: non contiene tassi di cambio.</translation>
    </message>
    <message>
        <source>The rates file is empty.</source>
        <translation>Il file dei tassi è vuoto.</translation>
    </message>
    <message>
        <source>The rates file is damaged: a day begins inside another one.</source>
        <translation>Il file dei tassi è danneggiato: un giorno inizia all&apos;interno di un altro.</translation>
    </message>
    <message>
        <source>The rates file is damaged: &quot;%1&quot; is not a date.</source>
        <translation>Il file dei tassi è danneggiato: «%1» non è una data.</translation>
    </message>
    <message>
        <source>The rates are dated %1, which is in the future.</source>
        <translation>I tassi sono datati %1, una data futura.</translation>
    </message>
    <message>
        <source>The rates file is damaged: a rate stands outside any day.</source>
        <translation>Il file dei tassi è danneggiato: un tasso si trova al di fuori di qualsiasi giorno.</translation>
    </message>
    <message>
        <source>The rates file is damaged: %1 is quoted twice on %2.</source>
        <translation>Il file dei tassi è danneggiato: %1 è quotato due volte il %2.</translation>
    </message>
    <message>
        <source>The rates file is damaged: a day ends that never began.</source>
        <translation>Il file dei tassi è danneggiato: finisce un giorno che non è mai iniziato.</translation>
    </message>
    <message>
        <source>The rate of %1 on %2 is not a positive number: &quot;%3&quot;.</source>
        <translation>Il tasso di %1 del %2 non è un numero positivo: «%3».</translation>
    </message>
    <message>
        <source>The file holds no reference day of exchange rates.</source>
        <translation>Il file non contiene alcun giorno di riferimento dei tassi di cambio.</translation>
    </message>
    <message>
        <source>The rates of %1 lack %2: %3. No day of the file quotes all eleven currencies.</source>
        <translation>Nei tassi del %1 mancano i dati di %2: %3. Nessun giorno del file riporta tutte le undici valute.</translation>
    </message>
    <message>
        <source>a currency</source>
        <translation>una valuta</translation>
    </message>
    <message>
        <source>some currencies</source>
        <translation>alcune valute</translation>
    </message>
    <message>
        <source>more values than the %1 currencies of the header</source>
        <translation>più valori delle %1 valute dell&apos;intestazione</translation>
    </message>
    <message>
        <source>The file is not a rates file of the European Central Bank: its header names more than %1 currencies.</source>
        <translation>Il file non è un file dei tassi della Banca centrale europea: la sua intestazione nomina più di %1 valute.</translation>
    </message>
    <message>
        <source>The rate of %1 on %2 is %3 characters long; rates files write %4 at most.</source>
        <translation>Il tasso di %1 del %2 è lungo %3 caratteri; i file dei tassi ne scrivono al massimo %4.</translation>
    </message>
    <message>
        <source>The rate of %1 on %2 groups its digits with a comma (&quot;%3&quot;); rates files never do.</source>
        <translation>Il tasso di %1 del %2 raggruppa le cifre con una virgola («%3»); i file dei tassi non lo fanno mai.</translation>
    </message>
    <message>
        <source>The rate of %1 on %2 is &quot;%3&quot;, outside the range of exchange rates (more than %4 and less than %5).</source>
        <translation>Il tasso di %1 del %2 è «%3», fuori dall&apos;intervallo dei tassi di cambio (più di %4 e meno di %5).</translation>
    </message>
    <message>
        <source>The rates file is damaged: it gives rates for %1, before the first reference day of the euro (%2).</source>
        <translation>Il file dei tassi è danneggiato: dà tassi per il %1, prima del primo giorno di riferimento dell&apos;euro (%2).</translation>
    </message>
    <message>
        <source>The rates file is damaged: the day %1 comes twice.</source>
        <translation>Il file dei tassi è danneggiato: il giorno %1 compare due volte.</translation>
    </message>
    <message>
        <source>The file is not a rates file of the European Central Bank (line %1: %2).</source>
        <translation>Il file non è un file dei tassi della Banca centrale europea (riga %1: %2).</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep</source>
        <translation>elementi annidati per più di %1 livelli</translation>
    </message>
    <message>
        <source>an element with more than %1 attributes</source>
        <translation>un elemento con più di %1 attributi</translation>
    </message>
    <message>
        <source>a document type declaration</source>
        <translation>una dichiarazione di tipo di documento</translation>
    </message>
    <message>
        <source>a comment longer than %1 KB</source>
        <translation>un commento più lungo di %1 KB</translation>
    </message>
    <message>
        <source>a processing instruction longer than %1 KB</source>
        <translation>un&apos;istruzione di elaborazione più lunga di %1 KB</translation>
    </message>
</context>
<context>
    <name>RatesUpdate</name>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>Impossibile leggere il file %1: %2.</translation>
    </message>
    <message>
        <source>The file %1 is larger than 8 MB; rates files are much smaller.</source>
        <translation>Il file %1 supera 8 MB; i file dei tassi sono molto più piccoli.</translation>
    </message>
    <message>
        <source>The rates were not updated. %1</source>
        <translation>I tassi non sono stati aggiornati. %1</translation>
    </message>
    <message>
        <source>The rates lack a currency: %1.</source>
        <translation>Nei tassi manca una valuta: %1.</translation>
    </message>
    <message>
        <source>The rate of %1 is not a positive number.</source>
        <translation>Il tasso di %1 non è un numero positivo.</translation>
    </message>
    <message>
        <source>The settings file could not be saved.</source>
        <translation>Impossibile salvare il file delle impostazioni.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>The rates per US dollar cannot be worked out: %2 (%1 per euro) divided by %3 (US dollars per euro) is beyond the numbers Movrant can write.</source>
        <translation>I tassi per dollaro USA non possono essere calcolati: %2 (%1 per euro) diviso %3 (dollari USA per euro) va oltre i numeri che Movrant sa scrivere.</translation>
    </message>
    <message>
        <source>%1 not in the file: kept</source>
        <translation>%1 non presenti nel file: mantenuti</translation>
    </message>
    <message>
        <source>its name is not UTF-8 text, which this program cannot open; rename the file</source>
        <translation>il suo nome non è testo UTF-8, quindi questo programma non può aprirlo; rinominare il file</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>è %1</translation>
    </message>
</context>
<context>
    <name>ResultsExport</name>
    <message>
        <source>Results copied</source>
        <translation>Risultati copiati</translation>
    </message>
    <message>
        <source>Save Results As</source>
        <translation>Salva i risultati con nome</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Salvato in %1</translation>
    </message>
    <message>
        <source>The results could not be saved to %1: %2</source>
        <translation>Impossibile salvare i risultati in %1: %2</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>a directory</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>una FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a symbolic link loop</source>
        <translation>un ciclo di collegamenti simbolici</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>illeggibile</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>qualcosa di diverso da un file</translation>
    </message>
    <message>
        <source>Settings can&apos;t be read: %1 is %2</source>
        <translation>Impossibile leggere le impostazioni: %1 è %2</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: %1 is %2</source>
        <translation>Impossibile salvare le impostazioni: %1 è %2</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: %1 is locked by another program</source>
        <translation>Impossibile salvare le impostazioni: %1 è bloccato da un altro programma</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: folder %1 is not writable</source>
        <translation>Impossibile salvare le impostazioni: la cartella %1 non è scrivibile</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: disk full at %1</source>
        <translation>Impossibile salvare le impostazioni: disco pieno in %1</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: writing %1 failed</source>
        <translation>Impossibile salvare le impostazioni: scrittura di %1 non riuscita</translation>
    </message>
    <message>
        <source>Damaged settings file copied to %1</source>
        <translation>File delle impostazioni danneggiato copiato in %1</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Product</source>
        <translation>Prodotto</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
</context>
<context>
    <name>movrant::PastDayLookup</name>
    <message>
        <source>The rates of past days come from the ECB&apos;s history of rates, which could not be downloaded and is not kept on this computer. %1</source>
        <translation>I tassi dei giorni passati provengono dallo storico dei tassi della BCE, che non è stato possibile scaricare e non è conservato su questo computer. %1</translation>
    </message>
</context>
</TS>
